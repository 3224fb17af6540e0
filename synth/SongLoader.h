#pragma once

#include <functional>
#include <optional>
#include <string>

#include "infrastructure/system/ApartReader.h"
#include "synth/MidiFile.h"

namespace synth {

// Why a song cannot play.
enum class SongRefusal { None, FileNotFound, InvalidFile, NoSynthesiser };

struct LoadedSong {
    std::optional<MidiFile> song;  // empty when error is set
    SongRefusal error = SongRefusal::None;
};

// Reads and checks a song file. It may wait on slow storage as long as that
// takes, so it runs on the music's loading thread, never the window's. A
// folder, a FIFO or a device in the song's place is never read and counts as
// missing, as does a file far larger than any song.
LoadedSong ReadSong(const std::string& path);
// The same, with the file read by `reader` in a child process: nothing when
// the read was given up because `stillWanted` said no. Read here when no
// child can be started.
std::optional<LoadedSong> ReadSongApart(const std::string& path, sys::ApartReader& reader,
                                        const std::function<bool()>& stillWanted);

}  // namespace synth
