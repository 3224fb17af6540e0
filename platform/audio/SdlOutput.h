#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/Output.h"

namespace audio {

// The system's sound device through SDL2's audio subsystem, opened in the
// mixer's format; SDL's callback hands its buffer straight to Mixer::mix.
class SdlOutput final : public Output {
public:
    // Nothing when the audio subsystem or the device cannot be opened.
    static std::unique_ptr<SdlOutput> Open(Mixer& mixer);
    ~SdlOutput() override;

    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    bool audible() const override { return true; }

private:
    explicit SdlOutput(std::uint32_t device) : device_(device) {}

    std::uint32_t device_;
};

}  // namespace audio
