#include "media/PieceSourceRects.h"

#include "media/RoundHalfEven.h"

namespace media {

std::array<dx::RECT, kPieceCount> PieceSourceRects(std::int32_t picWidth, std::int32_t picHeight)
{
    std::array<dx::RECT, kPieceCount> rects{};
    for (int i = 0; i < kPieceCount; ++i) {
        const std::int64_t column = i % 4;
        const std::int64_t row = i / 4;
        dx::RECT& rect = rects[static_cast<std::size_t>(i)];
        rect.Left = RoundHalfEven(static_cast<double>(column * picWidth) / 4);
        rect.Top = RoundHalfEven(static_cast<double>(row * picHeight) / 4);
        // Right and Bottom start from the already rounded Left and Top.
        rect.Right = RoundHalfEven(rect.Left + picWidth / 4.0);
        rect.Bottom = RoundHalfEven(rect.Top + picHeight / 4.0);
    }
    return rects;
}

}  // namespace media
