#include "app/ThreadHeadroom.h"

#include <QThread>
#include <atomic>
#include <cstddef>
#include <pthread.h>
#include <vector>

namespace app {
namespace {

// The probe's threads only wait, so a small stack does: it makes starting
// them several times cheaper than with the default one, which matters on a
// machine with many processors, where Qt's pool asks for many.
constexpr std::size_t kProbeStack = 64 * 1024;

void* WaitUntilAllTried(void* tried)
{
    static_cast<std::atomic<bool>*>(tried)->wait(false);
    return nullptr;
}

}  // namespace

int ThreadsQtWaitsFor()
{
    constexpr int kEventQueueAndBus = 2;
    return kEventQueueAndBus + QThread::idealThreadCount();
}

bool CanStartThreads(int count)
{
    // Each thread started waits until all have been tried, so they all count at once.
    std::atomic<bool> tried = false;
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setstacksize(&attributes, kProbeStack);
    std::vector<pthread_t> threads;
    for (int i = 0; i < count; ++i) {
        pthread_t thread;
        if (::pthread_create(&thread, &attributes, WaitUntilAllTried, &tried) != 0) break;
        threads.push_back(thread);
    }
    ::pthread_attr_destroy(&attributes);
    tried = true;
    tried.notify_all();
    for (pthread_t thread : threads) ::pthread_join(thread, nullptr);
    return static_cast<int>(threads.size()) == count;
}

}  // namespace app
