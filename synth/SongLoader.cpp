#include "synth/SongLoader.h"

#include "infrastructure/system/PlainFile.h"

namespace synth {
namespace {

// Far beyond any song: the largest orchestral scores take a few hundred
// kilobytes, and songs of many megabytes are rare. Only a bound on memory.
constexpr std::size_t kMaxSongBytes = 64 * 1024 * 1024;

LoadedSong Checked(std::optional<std::vector<std::uint8_t>> bytes)
{
    if (!bytes) return {std::nullopt, SongRefusal::FileNotFound};
    auto song = MidiFile::Parse(std::move(*bytes));
    if (!song) return {std::nullopt, SongRefusal::InvalidFile};
    return {std::move(song), SongRefusal::None};
}

}  // namespace

LoadedSong ReadSong(const std::string& path)
{
    return Checked(sys::ReadPlainFile(path, kMaxSongBytes));
}

std::optional<LoadedSong> ReadSongApart(const std::string& path, sys::ApartReader& reader,
                                        const std::function<bool()>& stillWanted)
{
    sys::ApartReader::Result read = reader.read(path, kMaxSongBytes, stillWanted);
    switch (read.outcome) {
    case sys::ApartReader::Outcome::Read: return Checked(std::move(read.bytes));
    case sys::ApartReader::Outcome::Refused: return Checked(std::nullopt);
    case sys::ApartReader::Outcome::GivenUp: return std::nullopt;
    case sys::ApartReader::Outcome::NoChild: break;
    }
    return ReadSong(path);
}

}  // namespace synth
