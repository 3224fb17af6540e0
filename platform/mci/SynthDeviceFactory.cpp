#include "platform/mci/SynthDeviceFactory.h"

#include <chrono>

#include "platform/audio/Mixer.h"
#include "platform/mci/SequencerDevice.h"
#include "platform/mci/SongLoader.h"
#include "platform/mci/SynthStream.h"

namespace mci {
namespace {

// The longest the window's thread waits for a song to be read and checked;
// one a little slower would still keep it under 50 ms.
constexpr std::chrono::milliseconds kSongLoadDeadline{40};

}  // namespace

SynthDeviceFactory::SynthDeviceFactory(audio::Mixer& mixer, std::string soundFont)
    : mixer_(mixer), stream_(std::make_shared<SynthStream>(std::move(soundFont)))
{
    mixer_.add(stream_);
}

SynthDeviceFactory::~SynthDeviceFactory()
{
    mixer_.remove(*stream_);
}

OpenResult SynthDeviceFactory::open(DeviceType /*type*/, const std::string& path)
{
    LoadedSong loaded = LoadSong(path, kSongLoadDeadline);
    if (!loaded.song) return {nullptr, loaded.error};
    if (!stream_->usable() || !stream_->claim()) return {nullptr, ErrorCode::DeviceUnavailable};
    return {std::make_unique<SequencerDevice>(*stream_, std::move(*loaded.song)), ErrorCode::None};
}

}  // namespace mci
