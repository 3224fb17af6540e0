/*
 * Works in whole device pixels: gives the one-pixel sides of a box, writes solid fills straight
 * into image memory, and draws pictures through the cache of resampled ones.
 */
#include "platform/forms/qt/DevicePixels.h"

#include <QPainter>
#include <algorithm>

namespace forms {

std::array<QRect, 4> BoxSides(const QRect& box)
{
    return {QRect(box.left(), box.top(), box.width(), 1), QRect(box.left(), box.bottom(), box.width(), 1),
            QRect(box.left(), box.top(), 1, box.height()), QRect(box.right(), box.top(), 1, box.height())};
}

void FillArea(QImage& image, const QRect& area, const QColor& colour)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty()) return;
    // The colour's alpha is dropped here, so the fill replaces pixels and never blends. The rows
    // are written as 32-bit values, which needs an image with a 32-bit format.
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
    if (const QImage* image = fitted.fitted(picture, ratio, deviceRect.size())) painter.drawImage(deviceRect, *image);
}

}  // namespace forms
