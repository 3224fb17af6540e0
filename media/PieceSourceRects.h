#pragma once

#include <array>
#include <cstdint>

#include "game/Grid.h"
#include "platform/directx/DirectDrawRecords.h"

namespace media {

inline constexpr int kPieceCount = game::kPieces;

// Where each piece is cut from the picture: a 4 × 4 grid of quarters, each
// edge rounded on its own, so neighbouring pieces need not meet exactly.
std::array<dx::RECT, kPieceCount> PieceSourceRects(std::int32_t picWidth, std::int32_t picHeight);

}  // namespace media
