#pragma once

#include <QImage>
#include <QSize>

namespace dx {

class Bitmap;

// A bitmap handle: the bitmap of a picture object, valid while the picture lives.
using HBITMAP = const Bitmap*;

// A GDI device context: the pixels that drawing reads from or writes to. A
// memory context reads the bitmap selected into it; a surface's context
// reads and writes the surface. Coordinates are pixels of the full size the
// pixels stand for.
class DeviceContext {
public:
    // A memory context with no bitmap selected.
    DeviceContext() = default;
    // A context drawing onto `pixels`, which stand for an image of `size` pixels.
    DeviceContext(QImage& pixels, QSize size) : source_(&pixels), target_(&pixels), size_(size) {}

    // Selects a bitmap to read from; returns the one selected before.
    HBITMAP select(HBITMAP bitmap);

    const QImage* source() const { return source_; }
    QImage* target() const { return target_; }
    QSize size() const { return size_; }

private:
    HBITMAP selected_ = nullptr;
    const QImage* source_ = nullptr;
    QImage* target_ = nullptr;
    QSize size_;
};

}  // namespace dx
