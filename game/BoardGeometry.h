#pragma once

#include <cstdint>

#include "platform/forms/PictureBox.h"

namespace game {

struct Point {
    float x;
    float y;
};

// Top-left pixel of board cell n: one pixel inside the board's frame.
Point CellOrigin(int n, const forms::PictureBox& board, std::int16_t cellWidth, std::int16_t cellHeight);

// Tray place of piece n: the picture's 4 × 4 arrangement with 2-pixel gaps, from the tray's corner.
Point TrayPosition(int n, std::int16_t cellWidth, std::int16_t cellHeight);

}  // namespace game
