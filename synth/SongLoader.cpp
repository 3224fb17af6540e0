#include "synth/SongLoader.h"

#include "infrastructure/system/PlainFile.h"

namespace synth {
namespace {

// Far beyond any song: the largest orchestral scores take a few hundred
// kilobytes, and songs of many megabytes are rare. Only a bound on memory.
constexpr std::size_t kMaxSongBytes = 64 * 1024 * 1024;

}  // namespace

LoadedSong ReadSong(const std::string& path)
{
    auto bytes = sys::ReadPlainFile(path, kMaxSongBytes);
    if (!bytes) return {std::nullopt, SongRefusal::FileNotFound};
    auto song = MidiFile::Parse(std::move(*bytes));
    if (!song) return {std::nullopt, SongRefusal::InvalidFile};
    return {std::move(song), SongRefusal::None};
}

}  // namespace synth
