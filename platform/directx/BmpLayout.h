#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace dx {

// The file header and the smallest info header of a BMP file.
inline constexpr int kBmpHeaderBytes = 54;
inline constexpr int kBmpInfoHeaderBytes = 40;

// Where the pixels of an uncompressed 24- or 32-bit BMP lie, as its header says.
struct BmpLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bytesPerPixel = 0;
    int infoHeaderBytes = 0;
    qint64 pixelOffset = 0;
    qint64 rowBytes = 0;
};

// The layout told by the first kBmpHeaderBytes of a file; nothing for any
// other file, for a compressed or paletted bitmap, or for a header whose
// numbers cannot be a picture.
std::optional<BmpLayout> UncompressedBmpLayout(const QByteArray& header);

}  // namespace dx
