#pragma once

#include "game/Game.h"

namespace game {

// 自動: puts every piece the player has not put into the free cells, lowest first.
void OnCmdJidoClick(Game& g);

}  // namespace game
