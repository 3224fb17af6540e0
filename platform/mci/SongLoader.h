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

// Reads and checks a song file on a thread of its own, and waits for it at
// most `deadline`: a file on slow or stuck storage never holds up the
// caller for longer. Past the deadline the song counts as unreadable; the
// thread finishes on its own and its result is dropped.
LoadedSong LoadSong(const std::string& path, std::chrono::milliseconds deadline);

}  // namespace mci
