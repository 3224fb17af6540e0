#pragma once

#include "game/Game.h"

namespace game {

// Offers a piece not yet put at the tray's first place: draws afresh from
// the clock-seeded generator until the piece drawn is not on the board.
void PresentNextPiece(Game& g);

}  // namespace game
