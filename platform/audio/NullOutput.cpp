/*
 * Takes the place of a sound device: a thread of its own pulls mixed samples at the pace of real
 * time and discards them, so whatever the mixer renders still advances.
 */
#include "platform/audio/NullOutput.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"

namespace audio {
namespace {

constexpr int kChunkFrames = kSampleRate / 100;  // 10 ms, about what a device asks for
constexpr std::chrono::milliseconds kPeriod{5};
// After a long stall (a suspended machine) the lost time is skipped, not rendered.
constexpr std::int64_t kMaxBacklogFrames = kSampleRate / 2;

}  // namespace

NullOutput::NullOutput(Mixer& mixer) : mixer_(mixer), thread_([this](std::stop_token stop) { run(stop); }) {}

NullOutput::~NullOutput()
{
    thread_.request_stop();
    thread_.join();
}

void NullOutput::run(std::stop_token stop)
{
    using Clock = std::chrono::steady_clock;
    std::vector<float> scratch(static_cast<std::size_t>(kChunkFrames) * kChannels);
    const auto start = Clock::now();
    std::int64_t pulled = 0;
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        // Counted from the start, so rounding does not add up. After 25 ms, 1102 frames are due:
        // two chunks of 441 are pulled and 220 wait for a later pass.
        const std::int64_t due = elapsed.count() * kSampleRate / 1'000'000;
        if (due - pulled > kMaxBacklogFrames) pulled = due - kChunkFrames;
        while (pulled + kChunkFrames <= due) {
            mixer_.mix(scratch.data(), kChunkFrames);
            pulled += kChunkFrames;
        }
        // The condition is never true, so the wait ends by timeout or by a stop request.
        wake_.wait_for(lock, stop, kPeriod, [] { return false; });
    }
}

}  // namespace audio
