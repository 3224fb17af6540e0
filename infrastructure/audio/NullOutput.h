#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "infrastructure/audio/Output.h"

namespace audio {

// Stands in for a missing sound device: a thread pulls the mixer at the
// device's rate and throws the sound away, so songs still advance and end
// and jingles still finish on a machine without a sound card. Without a
// thread to be had, nothing is pulled.
class NullOutput final : public Output {
public:
    explicit NullOutput(Mixer& mixer);
    ~NullOutput() override;

    NullOutput(const NullOutput&) = delete;
    NullOutput& operator=(const NullOutput&) = delete;

    bool audible() const override { return false; }
    void sleep() override;
    void wake() override;

private:
    void run(std::stop_token stop);
    void pullInRealTime(std::stop_token stop, std::unique_lock<std::mutex>& lock);

    Mixer& mixer_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool asleep_ = false;
    std::jthread thread_;  // last: stopped and joined before anything it uses goes
};

}  // namespace audio
