#pragma once

#include <cstdint>
#include <string>

namespace music {

// The music's window-level variables, at their load values. Ticks are kept
// as the millisecond counter gives them and compared by difference, so the
// tests hold across the counter's wrap.
struct MusicState {
    bool BgmOn = false;
    std::string BgmFile;
    std::uint32_t BgmCheckTick = 0;
    std::uint32_t ResultTick = 0;
    bool BgmResumePending = false;
};

}  // namespace music
