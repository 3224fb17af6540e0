#include "platform/directx/DirectDrawSurface7.h"

#include <QRegion>
#include <limits>

#include "platform/directx/Bitmap.h"
#include "platform/directx/DirectDrawClipper.h"
#include "platform/directx/Raster.h"
#include "platform/forms/qt/Screen.h"

namespace dx {
namespace {

// Pieces and frames in use at once are few; a bound keeps a long game from
// piling up stretches of placeholder sizes no longer in use.
constexpr std::size_t kMaxStretched = 64;

// Far beyond any screen, and small enough that no corner arithmetic overflows.
constexpr std::int64_t kCoordinateBound = std::numeric_limits<int>::max() / 4;

bool InBounds(std::int64_t value) { return value >= -kCoordinateBound && value <= kCoordinateBound; }

QRect ToQRect(const RECT& rect)
{
    if (!InBounds(rect.Left) || !InBounds(rect.Top) || !InBounds(rect.Right) || !InBounds(rect.Bottom)) return {};
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

// Off-screen pixels are kept in 24 bits: a quarter less memory than the
// screen's format. They are only read to be stretched, which works on a 32-bit
// copy of the area, so every piece comes out as from a 32-bit surface.
QImage BlankPixels(QSize size)
{
    QImage pixels(size, QImage::Format_RGB888);
    pixels.fill(Qt::black);
    return pixels;
}

}  // namespace

DirectDrawSurface7::DirectDrawSurface7(forms::Screen& screen, std::shared_ptr<const ReleaseTrace> trace)
    : screen_(&screen), size_(screen.logicalSize()), trace_(std::move(trace))
{
}

DirectDrawSurface7::DirectDrawSurface7(QSize size, std::shared_ptr<const ReleaseTrace> trace)
    : pixels_(BlankPixels(StoredSize(size))), size_(size), trace_(std::move(trace))
{
}

DirectDrawSurface7::~DirectDrawSurface7() { trace_->released(this); }

const QImage& DirectDrawSurface7::pixels() const { return screen_ ? screen_->image() : pixels_; }

QImage& DirectDrawSurface7::writablePixels() { return screen_ ? screen_->image() : pixels_; }

std::unique_ptr<DeviceContext> DirectDrawSurface7::GetDC()
{
    stretched_.clear();
    return std::make_unique<DeviceContext>(writablePixels(), size_);
}

void DirectDrawSurface7::ReleaseDC(std::unique_ptr<DeviceContext> dc)
{
    dc.reset();
    contentChanged(pixels().rect());
}

std::int32_t DirectDrawSurface7::Blt(const RECT& dest, const std::shared_ptr<DirectDrawSurface7>& source,
                                     const RECT& sourceRect, std::int32_t)
{
    QRect from;
    QRect to;
    if (const std::int32_t error = blitRects(dest, source.get(), sourceRect, from, to)) return error;
    // Held by value: drawing onto the source itself must not pull it away.
    const QImage stretched = source->stretchedArea(from, to.size());
    QImage& target = writablePixels();
    const QRegion clip = clipper_ ? clipper_->clipRegion() : QRegion(target.rect());
    contentChanged(CopyInto(target, stretched, to.topLeft(), clip));
    return DD_OK;
}

std::int32_t DirectDrawSurface7::PrepareBlt(const RECT& dest, const std::shared_ptr<DirectDrawSurface7>& source,
                                            const RECT& sourceRect)
{
    QRect from;
    QRect to;
    if (const std::int32_t error = blitRects(dest, source.get(), sourceRect, from, to)) return error;
    source->stretchedArea(from, to.size());
    return DD_OK;
}

std::int32_t DirectDrawSurface7::blitRects(const RECT& dest, const DirectDrawSurface7* source, const RECT& sourceRect,
                                           QRect& from, QRect& to)
{
    if (!source) return DDERR_INVALIDPARAMS;
    from = ToQRect(sourceRect);
    if (from.isEmpty() || !QRect(QPoint(0, 0), source->size()).contains(from)) return DDERR_INVALIDRECT;
    to = storedArea(ToQRect(dest));
    if (to.isEmpty() || to.width() > kMaxStretchSide || to.height() > kMaxStretchSide) return DDERR_INVALIDRECT;
    return DD_OK;
}

void DirectDrawSurface7::paint(const Bitmap& bitmap)
{
    QImage& target = writablePixels();
    const QRect all(QPoint(0, 0), bitmap.size());
    const QImage whole = StretchArea(bitmap.pixels(), bitmap.size(), all, target.size());
    contentChanged(CopyInto(target, whole, QPoint(0, 0), QRegion(target.rect())));
}

QRect DirectDrawSurface7::storedArea(const QRect& area) const
{
    // The screen maps each edge onto its device pixels, the same way it maps its windows.
    return screen_ ? screen_->toDevice(area) : MapToStored(area, size_, pixels_.size());
}

QImage DirectDrawSurface7::stretchedArea(const QRect& area, QSize to)
{
    // The screen changes under every repaint, so only off-screen content is kept.
    if (isPrimary()) return StretchArea(pixels(), size_, area, to);
    for (const Stretched& entry : stretched_) {
        if (entry.area == area && entry.to == to) return entry.image;
    }
    if (stretched_.size() >= kMaxStretched) stretched_.clear();
    stretched_.push_back({area, to, StretchArea(pixels_, size_, area, to)});
    return stretched_.back().image;
}

void DirectDrawSurface7::contentChanged(const QRect& stored)
{
    stretched_.clear();
    if (screen_ && !stored.isEmpty()) screen_->markDamaged(stored);
}

}  // namespace dx
