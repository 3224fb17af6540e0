/*
 * Hands out song devices that share one synthesiser stream, which sits in the mixer from the
 * factory's construction to its destruction. A device is made only after open() has claimed the
 * stream; a refused claim is reported as DeviceUnavailable.
 */
#include "platform/mci/SynthDeviceFactory.h"

#include <filesystem>

#include "infrastructure/audio/Mixer.h"
#include "platform/mci/SequencerDevice.h"
#include "synth/SynthStream.h"

namespace mci {

SynthDeviceFactory::SynthDeviceFactory(audio::Mixer& mixer, std::vector<std::string> soundFonts, Loading loading,
                                       std::string folder)
    : mixer_(mixer), folder_(std::move(folder)), stream_(std::make_shared<synth::SynthStream>(std::move(soundFonts)))
{
    mixer_.add(stream_);
    if (loading == Loading::Now) startLoading();
}

void SynthDeviceFactory::startLoading()
{
    stream_->startLoading();
}

SynthDeviceFactory::~SynthDeviceFactory()
{
    mixer_.remove(*stream_);
}

OpenResult SynthDeviceFactory::open(DeviceType /*type*/, const std::string& path)
{
    const std::filesystem::path song(path);
    // With the folder "/game", "data/a.mid" becomes "/game/data/a.mid"; an absolute path is used
    // as given.
    const std::string file = song.is_relative() && !folder_.empty() ? (std::filesystem::path(folder_) / song).string() : path;
    if (!stream_->claim(file)) return {nullptr, ErrorCode::DeviceUnavailable};
    return {std::make_unique<SequencerDevice>(*stream_), ErrorCode::None};
}

}  // namespace mci
