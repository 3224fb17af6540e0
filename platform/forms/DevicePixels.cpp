/*
 * Works on images and rectangles in device pixels: finds the sides of a box, copies or fills part
 * of an image, and draws a picture fitted to its target size. Copying and filling clip the area
 * first and then write whole runs of four-byte pixels, so the images must have a 32-bit format.
 */
#include "platform/forms/DevicePixels.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace forms {
namespace {

constexpr int kBytesPerPixel = 4;

}  // namespace

std::array<QRect, 4> BoxSides(const QRect& box)
{
    // QRect's right and bottom are the last pixels inside: a box at 2, 3 of 10 by 5 has its right
    // side at 11 and its bottom at 7. The sides share the corner pixels.
    return {QRect(box.left(), box.top(), box.width(), 1), QRect(box.left(), box.bottom(), box.width(), 1),
            QRect(box.left(), box.top(), 1, box.height()), QRect(box.right(), box.top(), 1, box.height())};
}

void CopyArea(QImage& to, const QImage& from, const QRect& area)
{
    // Clipped to both images, because the same coordinates are used to read and to write.
    const QRect inside = area.intersected(to.rect()).intersected(from.rect());
    if (inside.isEmpty()) return;
    const auto bytes = static_cast<std::size_t>(inside.width()) * kBytesPerPixel;
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        std::memcpy(to.scanLine(row) + qsizetype(inside.left()) * kBytesPerPixel,
                    from.constScanLine(row) + qsizetype(inside.left()) * kBytesPerPixel, bytes);
    }
}

void FillArea(QImage& image, const QRect& area, const QColor& colour)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty()) return;
    // rgb() gives an opaque pixel, so any transparency of the colour is dropped.
    const QRgb pixel = colour.rgb();
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + inside.left(), line + inside.left() + inside.width(), pixel);
    }
}

void DrawPicture(QPainter& painter, FittedPictures& fitted, const Picture& picture, qreal ratio,
                 const QRect& deviceRect)
{
    if (deviceRect.isEmpty()) return;
    // A null result from fitted() draws nothing.
    if (const QImage* image = fitted.fitted(picture, ratio, deviceRect.size())) painter.drawImage(deviceRect, *image);
}

}  // namespace forms
