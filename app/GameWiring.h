#pragma once

#include "game/Game.h"

namespace app {

// Connects the window's mouse, key, button, timer and game-menu events to the rules.
void WireGame(game::Game& g);

}  // namespace app
