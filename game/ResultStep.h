#pragma once

#include "game/Game.h"

namespace game {

// 表示: reveals the board, counts the right pieces and shows the score, then
// either starts the clear sequence or offers the next try.
void OnCmdHyojiClick(Game& g);

}  // namespace game
