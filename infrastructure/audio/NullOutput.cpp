#include "infrastructure/audio/NullOutput.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "infrastructure/system/Threads.h"

namespace audio {
namespace {

constexpr int kChunkFrames = kSampleRate / 100;  // 10 ms, about what a device asks for
constexpr std::chrono::milliseconds kPeriod{5};
// After a long stall (a suspended machine) the lost time is skipped, not rendered.
constexpr std::int64_t kMaxBacklogFrames = kSampleRate / 2;

}  // namespace

NullOutput::NullOutput(Mixer& mixer)
    : mixer_(mixer), thread_(sys::TryStartThread([this](std::stop_token stop) { run(stop); }))
{
}

NullOutput::~NullOutput() = default;

void NullOutput::sleep()
{
    std::lock_guard lock(mutex_);
    asleep_ = true;
}

void NullOutput::wake()
{
    {
        std::lock_guard lock(mutex_);
        // Asked on every pass of the main loop: the thread is woken only when it sleeps.
        if (!asleep_) return;
        asleep_ = false;
    }
    changed_.notify_all();
}

void NullOutput::run(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        changed_.wait(lock, stop, [this] { return !asleep_; });
        pullInRealTime(stop, lock);
    }
}

// Until put to sleep; time starts anew at each waking, as a device that starts does.
void NullOutput::pullInRealTime(std::stop_token stop, std::unique_lock<std::mutex>& lock)
{
    using Clock = std::chrono::steady_clock;
    std::vector<float> scratch(static_cast<std::size_t>(kChunkFrames) * kChannels);
    const auto start = Clock::now();
    std::int64_t pulled = 0;
    while (!stop.stop_requested() && !asleep_) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        const std::int64_t due = elapsed.count() * kSampleRate / 1'000'000;
        if (due - pulled > kMaxBacklogFrames) pulled = due - kChunkFrames;
        lock.unlock();
        while (pulled + kChunkFrames <= due) {
            mixer_.mix(scratch.data(), kChunkFrames);
            pulled += kChunkFrames;
        }
        lock.lock();
        changed_.wait_for(lock, stop, kPeriod, [this] { return asleep_; });
    }
}

}  // namespace audio
