#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Grid.h"
#include "game/KeyboardHand.h"

namespace game {

// The puzzle's window-level variables, at their load values.
struct GameState {
    std::array<std::int16_t, kPieces> CellPiece{};
    std::array<bool, kPieces> PiecePlaced{};
    std::array<bool, kPieces> PieceShown{};
    std::int16_t PlacedCount = 0;
    std::int16_t CorrectCount = 0;
    std::int16_t TryCount = 0;
    std::int16_t SelectedPiece = 0;
    std::int16_t PresentedPiece = 0;
    float DropX = 0;
    float DropY = 0;
    std::int16_t CellWidth = 0;
    std::int16_t CellHeight = 0;
    std::int32_t PicWidth = 0;
    std::int32_t PicHeight = 0;
    std::int16_t ShokyuClear = 0;
    std::int16_t JokyuClear = 0;
    std::int16_t ClearTicks = 0;
    bool PieceIconOn = false;
    // Beyond the window-level variables of the design: keyboard play.
    KeyboardHand Hand;
};

// The shell's state beside it: the main loop's flag and the program folder.
struct ShellState {
    bool Running = false;
    std::string AppPath;
};

}  // namespace game
