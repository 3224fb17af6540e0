#include "platform/mci/SynthDeviceFactory.h"

#include <optional>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/mci/SequencerDevice.h"
#include "platform/mci/SynthStream.h"
#include "platform/system/PlainFile.h"

namespace mci {
namespace {

// Far beyond any song; keeps a wrongly named huge file out of memory.
constexpr std::size_t kMaxSongBytes = 16 * 1024 * 1024;

// Checked anew at every open: the file chosen once may since have been
// replaced by a FIFO or a device, which is never read. A file too large to
// be a song counts as missing.
std::optional<std::vector<std::uint8_t>> ReadSongFile(const std::string& path)
{
    return sys::ReadPlainFile(path, kMaxSongBytes);
}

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
    auto bytes = ReadSongFile(path);
    if (!bytes) return {nullptr, ErrorCode::FileNotFound};
    auto song = MidiFile::Parse(std::move(*bytes));
    if (!song) return {nullptr, ErrorCode::InvalidFile};
    if (!stream_->usable() || !stream_->claim()) return {nullptr, ErrorCode::DeviceUnavailable};
    return {std::make_unique<SequencerDevice>(*stream_, std::move(*song)), ErrorCode::None};
}

}  // namespace mci
