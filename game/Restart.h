#pragma once

#include "game/Game.h"

namespace game {

// もう一度 / 同じ絵で最初から: restarts the current stage, or the whole game
// on the same picture after a game clear.
void OnCmdMoitidoClick(Game& g);

// このステージを最初から: the same restart, from the menu.
void OnMnuMoitidoClick(Game& g);

}  // namespace game
