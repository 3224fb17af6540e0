#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

#include "decoder/Limits.h"
#include "decoder/PictureDecoder.h"

namespace dx {

using decoder::StoredSize;

// A stretch never makes an image larger than this along a side: far more
// than the window can show, and a bound on what one blit may allocate.
inline constexpr int kMaxStretchSide = 4096;

// Pixels standing for an image of size() pixels. A large image is stored at
// a reduced resolution (decoder::StoredSize); areas are always given in the pixels of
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

// Reads the picture file at `path` through the picture decoder. Throws
// DirectXError naming the file when it cannot be read.
Bitmap LoadBitmap(const std::string& path, decoder::Origin origin);

// Maps `area`, in pixels of an image of `size`, onto its `stored` pixels. A
// non-empty area keeps at least one pixel; an area inside the image stays inside.
QRect MapToStored(const QRect& area, QSize size, QSize stored);

}  // namespace dx
