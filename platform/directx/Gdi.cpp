/*
 * Offers GDI-style calls over DeviceContext. StretchBlt checks its rectangles, scales the source
 * part into a temporary image and copies that into the target, so nothing is drawn when a check
 * fails.
 */
#include "platform/directx/Gdi.h"

#include <QRegion>

#include "platform/directx/Bitmap.h"
#include "platform/directx/Raster.h"

namespace dx {

HBITMAP DeviceContext::select(HBITMAP bitmap)
{
    const HBITMAP previous = selected_;
    selected_ = bitmap;
    source_ = bitmap ? &bitmap->pixels() : nullptr;
    target_ = nullptr;
    size_ = bitmap ? bitmap->size() : QSize();
    return previous;
}

std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext*)
{
    return std::make_unique<DeviceContext>();
}

HBITMAP SelectObject(DeviceContext& dc, HBITMAP bitmap) { return dc.select(bitmap); }

bool StretchBlt(DeviceContext& dest, int x, int y, int width, int height, const DeviceContext& source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, std::uint32_t rop)
{
    QImage* const target = dest.target();
    // A memory context has no target, so it can serve as a source but not as a destination.
    if (rop != SRCCOPY || !target || !source.source()) return false;
    const QRect from(sourceX, sourceY, sourceWidth, sourceHeight);
    // The check uses full-size pixels: in a bitmap 100 wide, x 60 with width 40 fits, and width 41
    // is refused.
    if (from.isEmpty() || !QRect(QPoint(0, 0), source.size()).contains(from)) return false;
    // The target may store fewer pixels than it stands for, so the rectangle is mapped first, and
    // the side limit applies to stored pixels.
    const QRect to = MapToStored(QRect(x, y, width, height), dest.size(), target->size());
    if (to.isEmpty() || to.width() > kMaxStretchSide || to.height() > kMaxStretchSide) return false;
    const QImage stretched = StretchArea(*source.source(), source.size(), from, to.size());
    CopyInto(*target, stretched, to.topLeft(), QRegion(target->rect()));
    return true;
}

// Taking the pointer by value ends the context with this call; the selected bitmap is not owned by
// it and stays.
bool DeleteDC(std::unique_ptr<DeviceContext> dc) { return dc != nullptr; }

}  // namespace dx
