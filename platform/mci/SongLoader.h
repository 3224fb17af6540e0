#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/mci/ErrorCode.h"
#include "platform/mci/MidiFile.h"

namespace mci {

struct LoadedSong {
    std::optional<MidiFile> song;  // empty when error is set
    ErrorCode error = ErrorCode::None;
};

// Reads and checks a song file. A small one is read at once; a larger one
// on a thread of its own, waited for at most `deadline`, so that no song on
// any storage holds up the caller for longer. Past the deadline the song
// counts as unreadable; the thread finishes on its own and its result is
// dropped.
LoadedSong LoadSong(const std::string& path, std::chrono::milliseconds deadline);

}  // namespace mci
