#include "platform/mci/SynthDeviceFactory.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/mci/SequencerDevice.h"
#include "platform/mci/SynthStream.h"

namespace mci {
namespace {

// Far beyond any song; keeps a wrongly named huge file out of memory.
constexpr std::streamoff kMaxSongBytes = 16 * 1024 * 1024;

std::optional<std::vector<std::uint8_t>> ReadSongFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxSongBytes) return std::vector<std::uint8_t>{};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::vector<std::uint8_t>{};
    return bytes;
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
