#pragma once

#include <string>

#include "platform/mci/DeviceFactory.h"
#include "platform/mci/SoundFont.h"

namespace audio {
class Mixer;
}

namespace mci {

// Opens the devices that play through the one mixer. The mixer must outlive
// every device made here.
class SynthDeviceFactory final : public DeviceFactory {
public:
    explicit SynthDeviceFactory(audio::Mixer& mixer, std::string soundFont = FindSoundFont())
        : mixer_(mixer), soundFont_(std::move(soundFont))
    {
    }

    OpenResult open(DeviceType type, const std::string& path) override;

private:
    audio::Mixer& mixer_;
    std::string soundFont_;
};

}  // namespace mci
