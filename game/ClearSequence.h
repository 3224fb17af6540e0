#pragma once

#include "game/Game.h"

namespace game {

// One 200 ms tick of the clear sequence: alternates the animation frames,
// shows the logo after a game clear, and on the thirteenth tick changes to
// the advanced stage or offers the game-clear choices.
void OnTimer1(Game& g);

}  // namespace game
