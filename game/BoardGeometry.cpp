/*
 * Turns a cell or piece number into window pixels, for the mouse, the keyboard hand and automatic
 * placing alike. Both functions split the number into row and column and step by the cell size.
 */
#include "game/BoardGeometry.h"

#include "game/Places.h"

namespace game {

Point CellOrigin(int n, const forms::PictureBox& board, std::int16_t cellWidth, std::int16_t cellHeight)
{
    const auto row = static_cast<std::int16_t>(RowOf(n));
    const auto column = static_cast<std::int16_t>(ColumnOf(n));
    const auto across = static_cast<std::int16_t>(column * cellWidth);
    const auto down = static_cast<std::int16_t>(row * cellHeight);
    // With 70 × 52 cells, cell 6 (row 1, column 2) starts 141 right of and 53 below the board's
    // corner. SnapToCell in Carrying.cpp computes the same origins for drops, so the two must
    // change together.
    return {static_cast<float>(static_cast<double>(board.left()) + 1 + across),
            static_cast<float>(static_cast<double>(board.top()) + 1 + down)};
}

Point TrayPosition(int n, std::int16_t cellWidth, std::int16_t cellHeight)
{
    const auto row = static_cast<std::int16_t>(RowOf(n));
    const auto column = static_cast<std::int16_t>(ColumnOf(n));
    constexpr auto left = static_cast<std::int16_t>(places::kTrayOrigin.x);
    constexpr auto top = static_cast<std::int16_t>(places::kTrayOrigin.y);
    const auto x = static_cast<std::int16_t>(left + column * (cellWidth + places::kTrayGap));
    const auto y = static_cast<std::int16_t>(top + row * (cellHeight + places::kTrayGap));
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace game
