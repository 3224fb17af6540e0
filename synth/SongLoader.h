#pragma once

#include <optional>
#include <string>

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

}  // namespace synth
