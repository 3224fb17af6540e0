#pragma once

#include "game/Form1.h"
#include "game/GameState.h"

namespace game {

// Empties the board: no cell holds a piece, none counts as placed, the
// window's drawing is cleared and the board is shown. The keyboard hand goes
// back to the tray's first place.
void ResetBoard(Form1& w, GameState& s);

// Starts a game on the current picture: sizes cells and board from PicWidth
// and PicHeight, lays the pieces out in the tray, and puts the window into
// its state for the first attempt of the beginner stage.
void SetupBoard(Form1& w, GameState& s);

// Shows the attempt number, with the words after it that suit the number.
void ShowTryCount(Form1& w, int tryCount);

}  // namespace game
