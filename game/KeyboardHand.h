#pragma once

#include "game/Grid.h"

namespace game {

// Where the keyboard stands: one place of an 8 × 4 grid, the board's cells
// in columns 0 to 3 and the tray's places in columns 4 to 7, each laid out
// as its own 4 × 4 grid. It lets a player carry and drop pieces without a mouse.
struct KeyboardHand {
    static constexpr int kColumns = 2 * kGridSide;
    static constexpr int kRows = kGridSide;
    // The first column of the tray's places.
    static constexpr int kTrayColumn = kGridSide;

    int column = kTrayColumn;  // tray place 0
    int row = 0;
    // Framed on the screen only from the first use of the keyboard until the mouse moves.
    bool shown = false;

    bool onBoard() const { return column < kTrayColumn; }
    // The board cell or the tray place under the hand.
    int place() const { return row * kGridSide + (onBoard() ? column : column - kTrayColumn); }
};

}  // namespace game
