#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "infrastructure/audio/Output.h"

namespace audio {

// The system's sound device through SDL2's audio subsystem, opened in the
// mixer's format; SDL's callback hands its buffer straight to Mixer::mix.
//
// A paused SDL device still wakes its thread for every buffer, so sleeping
// closes the device and waking opens it again. A thread of the output's own
// does both, so the caller never waits for the device.
class SdlOutput final : public Output {
public:
    // Nothing when the audio subsystem or the device cannot be opened.
    static std::unique_ptr<SdlOutput> Open(Mixer& mixer);
    ~SdlOutput() override;

    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    bool audible() const override { return true; }
    void sleep() override { want(false); }
    void wake() override { want(true); }

private:
    SdlOutput(Mixer& mixer, std::uint32_t device);
    void want(bool open);
    void run(std::stop_token stop);

    Mixer& mixer_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool wanted_ = true;
    bool open_ = true;
    std::uint32_t device_;  // 0 while closed; the device thread's while it runs
    std::jthread deviceThread_;
};

}  // namespace audio
