#pragma once

#include <memory>
#include <string>

#include "platform/mci/DeviceFactory.h"
#include "platform/mci/SoundFont.h"

namespace audio {
class Mixer;
}

namespace mci {

class SynthStream;

// Opens the devices that play through the one mixer. The synthesiser starts
// loading when the factory is made and serves every song it opens; one song
// device is open at a time. The mixer must outlive the factory, and the
// factory every device made here.
class SynthDeviceFactory final : public DeviceFactory {
public:
    explicit SynthDeviceFactory(audio::Mixer& mixer, std::string soundFont = FindSoundFont());
    ~SynthDeviceFactory() override;

    SynthDeviceFactory(const SynthDeviceFactory&) = delete;
    SynthDeviceFactory& operator=(const SynthDeviceFactory&) = delete;

    OpenResult open(DeviceType type, const std::string& path) override;

    const SynthStream& stream() const { return *stream_; }

private:
    audio::Mixer& mixer_;
    std::shared_ptr<SynthStream> stream_;
};

}  // namespace mci
