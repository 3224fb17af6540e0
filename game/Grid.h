#pragma once

#include <cstdint>

namespace game {

// The picture is cut into a 4 × 4 grid. Pieces, board cells and tray places
// are all numbered row by row over it: row n div 4, column n mod 4.
inline constexpr int kGridSide = 4;
inline constexpr int kPieces = kGridSide * kGridSide;
// CellPiece value of a cell that holds no piece.
inline constexpr std::int16_t kEmptyCell = kPieces;
// A cell's long side once the picture is scaled to the board.
inline constexpr std::int16_t kFullCell = 70;

inline constexpr int RowOf(int n) { return n / kGridSide; }
inline constexpr int ColumnOf(int n) { return n % kGridSide; }

}  // namespace game
