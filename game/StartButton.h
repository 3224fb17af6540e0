#pragma once

#include "game/Game.h"

namespace game {

// CmdStart does what its caption says: open a picture, or lay every piece
// into its own cell to show the right answer.
void OnCmdStartClick(Game& g);

}  // namespace game
