#include "platform/directx/Raster.h"

#include <cstring>

#include "platform/directx/Bitmap.h"

namespace dx {
namespace {

constexpr int kBytesPerPixel = 4;

}  // namespace

QImage StretchArea(const QImage& pixels, QSize size, const QRect& area, QSize to)
{
    const QImage part = pixels.copy(MapToStored(area, size, pixels.size()));
    if (part.size() == to) return part;
    QImage stretched = part.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (stretched.format() != QImage::Format_RGB32) stretched = stretched.convertToFormat(QImage::Format_RGB32);
    return stretched;
}

void CopyInto(QImage& target, const QImage& image, QPoint at, const QRegion& clip)
{
    const QRegion visible = clip.intersected(QRect(at, image.size()).intersected(target.rect()));
    if (visible.isEmpty()) return;
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (const QRect& rect : visible) {
        const qsizetype bytes = qsizetype(rect.width()) * kBytesPerPixel;
        const qsizetype sourceX = qsizetype(rect.left() - at.x()) * kBytesPerPixel;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            std::memcpy(bits + y * stride + qsizetype(rect.left()) * kBytesPerPixel,
                        image.constScanLine(y - at.y()) + sourceX, static_cast<std::size_t>(bytes));
        }
    }
}

}  // namespace dx
