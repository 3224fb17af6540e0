#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mci/DeviceFactory.h"
#include "synth/SoundFont.h"

namespace audio {
class Mixer;
}

namespace synth {
class SynthStream;
}

namespace mci {

// Opens the devices that play through the one mixer. The synthesiser starts
// loading when the factory is made, from the first of the sound fonts that
// loads, and serves every song it opens; one song device is open at a time.
// Opening touches no file, so it answers at once whatever the storage does.
// The mixer must outlive the factory, and the factory every device made here.
class SynthDeviceFactory final : public DeviceFactory {
public:
    enum class Loading { Now, WhenAsked };

    // With Loading::WhenAsked the sound font waits for startLoading(): songs
    // open and wait to play until it has loaded.
    // A relative song name is taken from `folder` (the program folder).
    explicit SynthDeviceFactory(audio::Mixer& mixer, std::vector<std::string> soundFonts = synth::SoundFontCandidates(),
                                Loading loading = Loading::Now, std::string folder = {});
    ~SynthDeviceFactory() override;

    SynthDeviceFactory(const SynthDeviceFactory&) = delete;
    SynthDeviceFactory& operator=(const SynthDeviceFactory&) = delete;

    OpenResult open(DeviceType type, const std::string& path) override;
    void startLoading();

    const synth::SynthStream& stream() const { return *stream_; }

private:
    audio::Mixer& mixer_;
    std::string folder_;
    std::shared_ptr<synth::SynthStream> stream_;
};

}  // namespace mci
