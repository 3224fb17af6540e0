#include "platform/mci/SynthDeviceFactory.h"

#include <optional>
#include <vector>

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

OpenResult SynthDeviceFactory::open(DeviceType /*type*/, const std::string& path)
{
    auto bytes = ReadSongFile(path);
    if (!bytes) return {nullptr, ErrorCode::FileNotFound};
    auto song = MidiFile::Parse(std::move(*bytes));
    if (!song) return {nullptr, ErrorCode::InvalidFile};
    auto stream = SynthStream::Create(soundFont_);
    if (!stream) return {nullptr, ErrorCode::DeviceUnavailable};
    return {std::make_unique<SequencerDevice>(mixer_, std::move(*song), std::move(stream)), ErrorCode::None};
}

}  // namespace mci
