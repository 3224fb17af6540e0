/*
 * Scales each piece's grid column and row by the picture's size to get its source rectangle,
 * indexed by piece number.
 */
#include "media/PieceSourceRects.h"

#include "media/RoundHalfEven.h"

namespace media {

std::array<dx::RECT, kPieceCount> PieceSourceRects(std::int32_t picWidth, std::int32_t picHeight)
{
    std::array<dx::RECT, kPieceCount> rects{};
    for (int i = 0; i < kPieceCount; ++i) {
        // Held in 64 bits so the products with the picture's size below cannot overflow.
        const std::int64_t column = game::ColumnOf(i);
        const std::int64_t row = game::RowOf(i);
        dx::RECT& rect = rects[static_cast<std::size_t>(i)];
        rect.Left = RoundHalfEven(static_cast<double>(column * picWidth) / game::kGridSide);
        rect.Top = RoundHalfEven(static_cast<double>(row * picHeight) / game::kGridSide);
        // Right and Bottom start from the already rounded Left and Top.
        rect.Right = RoundHalfEven(rect.Left + picWidth / static_cast<double>(game::kGridSide));
        // At height 10, row 1 has Top 2 (from 2.5) and Bottom 4 (from 4.5), while row 2 starts at
        // 5.
        rect.Bottom = RoundHalfEven(rect.Top + picHeight / static_cast<double>(game::kGridSide));
    }
    return rects;
}

}  // namespace media
