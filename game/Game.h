#pragma once

#include "game/Form1.h"
#include "game/GameState.h"
#include "game/Ports.h"
#include "infrastructure/system/RandomSource.h"

namespace game {

// What every handler of the rules works on: the window, the game's and the
// shell's state, and the few services the rules call out to.
struct Game {
    Form1& w;
    GameState& s;
    ShellState& shell;
    sys::RandomSource& random;
    MediaPort& media;
    MusicPort& music;
    PictureOpener& pictures;
};

}  // namespace game
