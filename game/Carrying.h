#pragma once

#include "game/Game.h"

namespace game {

// Carrying pieces blind. A carry lives in the window's pointer kind alone:
// the custom pointer while a piece is carried, the default one otherwise.
// X and Y are pixels of the client area.

// A piece is being carried.
bool IsCarrying(const Game& g);

// Picks up every piece whose tray place holds the point; the highest one is carried.
void OnMouseDown(Game& g, float x, float y);
// Ends the carry when the pointer leaves the client area.
void OnMouseMove(Game& g, float x, float y);
// Drops the carried piece into the board cell under the point, or sends it back to the tray.
void OnMouseUp(Game& g, float x, float y);
// The M key switches the carrying cursor between the two cursor files.
void OnKeyDown(Game& g, int keyCode);

// Puts the carried piece at the cell origin chosen by the drop, and in the
// advanced stage offers the next piece.
void PlacePiece(Game& g);

}  // namespace game
