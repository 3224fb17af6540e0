#include "app/ThreadHeadroom.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "infrastructure/system/Threads.h"

namespace app {

bool CanStartThreads(int count)
{
    // Each thread started waits until all have been tried, so they all count at once.
    std::mutex mutex;
    std::condition_variable tried;
    bool done = false;
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) {
        std::jthread thread = sys::TryStartThread([&] {
            std::unique_lock lock(mutex);
            tried.wait(lock, [&] { return done; });
        });
        if (!thread.joinable()) break;
        threads.push_back(std::move(thread));
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    tried.notify_all();
    return static_cast<int>(threads.size()) == count;
}

}  // namespace app
