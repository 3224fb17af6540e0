/*
 * Holds pictures as 32-bit RGB beside the full size they stand for, and maps areas from full-size
 * pixels to stored ones.
 */
#include "platform/directx/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/directx/DirectXError.h"

namespace dx {
namespace {

// Rounds both edges rather than the length, so spans that touch still share an edge unless one is
// widened to a pixel. For 999 to 1000 of 1000 stored as 500, both edges round to 500; widening
// gives 500 to 501, and the clamp moves it back to 499 to 500.
std::pair<int, int> MapSpan(int from, int to, int length, int stored)
{
    if (length == stored) return {from, to};
    const double scale = static_cast<double>(stored) / length;
    int first = static_cast<int>(std::lround(from * scale));
    int last = static_cast<int>(std::lround(to * scale));
    if (last <= first) last = first + 1;
    if (from >= 0 && to <= length && last > stored) {
        last = stored;
        first = std::min(first, last - 1);
    }
    return {first, last};
}

}  // namespace

Bitmap::Bitmap(QImage pixels, QSize size)
    : pixels_(pixels.format() == QImage::Format_RGB32 ? std::move(pixels)
                                                      : pixels.convertToFormat(QImage::Format_RGB32)),
      size_(size)
{
}

Bitmap LoadBitmap(const std::string& path, decoder::Origin origin)
{
    try {
        decoder::DecodedPicture picture = decoder::ReadPictureFile(path, origin);
        return Bitmap(std::move(picture.pixels), picture.size);
    } catch (const decoder::PictureError& error) {
        // Rethrown with the same text, so callers need to handle only DirectXError.
        throw DirectXError(error.what());
    }
}

QRect MapToStored(const QRect& area, QSize size, QSize stored)
{
    if (size == stored || area.isEmpty()) return area;
    const auto [left, right] = MapSpan(area.left(), area.left() + area.width(), size.width(), stored.width());
    const auto [top, bottom] = MapSpan(area.top(), area.top() + area.height(), size.height(), stored.height());
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace dx
