#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace dx {

// Pixels standing for an image of size() pixels. A large image is stored at
// a reduced resolution (StoredSize); areas are always given in the pixels of
// the full size and mapped onto what is stored.
class Bitmap {
public:
    Bitmap() = default;
    // Keeps `pixels` as 32-bit RGB, as every surface stores them.
    Bitmap(QImage pixels, QSize size);

    bool isNull() const { return pixels_.isNull(); }
    QSize size() const { return size_; }
    const QImage& pixels() const { return pixels_; }

private:
    QImage pixels_;
    QSize size_;
};

// The size at which an image of `size` pixels is stored: the size itself, or
// scaled down so that no side exceeds kMaxStoredSide.
QSize StoredSize(QSize size);

// Maps `area`, in pixels of an image of `size`, onto its `stored` pixels. A
// non-empty area keeps at least one pixel; an area inside the image stays inside.
QRect MapToStored(const QRect& area, QSize size, QSize stored);

}  // namespace dx
