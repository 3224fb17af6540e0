#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/directx/Bitmap.h"
#include "platform/directx/DeviceContext.h"
#include "platform/directx/DirectDrawRecords.h"
#include "platform/directx/ReleaseTrace.h"

namespace forms {
class Screen;
}

namespace dx {

class DirectDrawClipper;

// A surface: the visible screen (the compositor's screen image, addressed
// in the client area's logical pixels and stored in the display's device
// pixels), or an off-screen image standing for size() pixels (stored no
// larger than StoredSize(size()), in 24-bit RGB, and addressed in its
// full-size pixels).
class DirectDrawSurface7 {
public:
    DirectDrawSurface7(forms::Screen& screen, std::shared_ptr<const ReleaseTrace> trace);
    DirectDrawSurface7(QSize size, std::shared_ptr<const ReleaseTrace> trace);
    ~DirectDrawSurface7();
    DirectDrawSurface7(const DirectDrawSurface7&) = delete;
    DirectDrawSurface7& operator=(const DirectDrawSurface7&) = delete;

    bool isPrimary() const { return screen_ != nullptr; }
    QSize size() const { return size_; }
    const QImage& pixels() const;

    // Blits onto the screen are confined by the clipper; nullptr detaches it.
    void SetClipper(std::shared_ptr<DirectDrawClipper> clipper) { clipper_ = std::move(clipper); }
    const std::shared_ptr<DirectDrawClipper>& GetClipper() const { return clipper_; }

    // A context drawing onto this surface until it is released.
    std::unique_ptr<DeviceContext> GetDC();
    void ReleaseDC(std::unique_ptr<DeviceContext> dc);

    // Copies `sourceRect` of `source` onto `dest`, stretched smoothly to fit
    // and cut by the clipper. A source rectangle that is empty or not inside
    // its surface draws nothing. The flags ask for nothing more: a blit
    // always finishes before it returns.
    std::int32_t Blt(const RECT& dest, const std::shared_ptr<DirectDrawSurface7>& source, const RECT& sourceRect,
                     std::int32_t flags);

    // Does the stretching that the same Blt would do, without drawing, so
    // that the Blt itself is only a copy.
    std::int32_t PrepareBlt(const RECT& dest, const std::shared_ptr<DirectDrawSurface7>& source,
                            const RECT& sourceRect);

    // Replaces the whole content with `bitmap`, stretched smoothly to fit.
    void paint(const Bitmap& bitmap);

private:
    struct Stretched {
        QRect area;
        QSize to;
        QImage image;
    };

    QImage& writablePixels();
    // The source and destination rectangles, in stored pixels, of a blit; an error code for a bad one.
    std::int32_t blitRects(const RECT& dest, const DirectDrawSurface7* source, const RECT& sourceRect, QRect& from,
                           QRect& to);
    // Where an area given in the surface's pixels lies in what it stores.
    QRect storedArea(const QRect& area) const;
    // `area` stretched onto `to`; kept while the content stays, since the
    // drawing pass asks for the same pieces on every frame.
    QImage stretchedArea(const QRect& area, QSize to);
    void contentChanged(const QRect& stored);

    forms::Screen* screen_ = nullptr;
    QImage pixels_;
    QSize size_;
    std::shared_ptr<const ReleaseTrace> trace_;
    std::shared_ptr<DirectDrawClipper> clipper_;
    std::vector<Stretched> stretched_;
};

}  // namespace dx
