#include "platform/directx/Raster.h"

#include <cstring>

#include "platform/directx/Bitmap.h"

namespace dx {
namespace {

// `rect` (inside `pixels`) in 32-bit RGB, read once; the whole of a 32-bit image is shared, not copied.
QImage Area32(const QImage& pixels, const QRect& rect)
{
    const bool whole32 = pixels.format() == QImage::Format_RGB32;
    if (whole32 && rect == pixels.rect()) return pixels;
    const QImage view(pixels.constScanLine(rect.top()) + static_cast<qsizetype>(rect.left()) * (pixels.depth() / 8),
                      rect.width(), rect.height(), pixels.bytesPerLine(), pixels.format());
    return whole32 ? view.copy() : view.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage StretchArea(const QImage& pixels, QSize size, const QRect& area, QSize to)
{
    // Qt samples a 24-bit image differently from a 32-bit one when it scales
    // it, so the area is stretched from its 32-bit copy, as from a 32-bit surface.
    const QImage part = Area32(pixels, MapToStored(area, size, pixels.size()));
    if (part.size() == to) return part;
    QImage stretched = part.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (stretched.format() != QImage::Format_RGB32) stretched = stretched.convertToFormat(QImage::Format_RGB32);
    return stretched;
}

QRect CopyInto(QImage& target, const QImage& image, QPoint at, const QRegion& clip)
{
    const QRegion visible = clip.intersected(QRect(at, image.size()).intersected(target.rect()));
    if (visible.isEmpty()) return QRect();
    const QImage source = image.format() == target.format() ? image : image.convertToFormat(target.format());
    const int bytesPerPixel = target.depth() / 8;
    uchar* const to = target.bits();
    const uchar* const from = source.constBits();
    const qsizetype toStride = target.bytesPerLine();
    const qsizetype fromStride = source.bytesPerLine();
    // Rows that already show these pixels are left alone, so a pass that
    // repeats the last one changes nothing the display has to show again.
    QRect changed;
    for (const QRect& rect : visible) {
        const auto bytes = static_cast<std::size_t>(rect.width()) * bytesPerPixel;
        const uchar* source =
            from + (rect.top() - at.y()) * fromStride + qsizetype(rect.left() - at.x()) * bytesPerPixel;
        uchar* dest = to + rect.top() * toStride + qsizetype(rect.left()) * bytesPerPixel;
        for (int row = rect.top(); row <= rect.bottom(); ++row, source += fromStride, dest += toStride) {
            if (std::memcmp(dest, source, bytes) == 0) continue;
            std::memcpy(dest, source, bytes);
            changed |= QRect(rect.left(), row, rect.width(), 1);
        }
    }
    return changed;
}

}  // namespace dx
