/*
 * Reads a bitmap in two steps: the header first, then the pixel rows at the offset the header
 * gives. UncompressedBmpLayout turns the header into a layout, and IsSmallPlainBitmap must accept
 * it before the row buffer is sized from its numbers. FromRows then converts the rows into a
 * 32-bit image. A failure at any step gives nullopt.
 */
#include "platform/directx/SmallBmp.h"

#include <QByteArray>
#include <QImage>
#include <cerrno>
#include <cstdint>
#include <unistd.h>

#include "platform/directx/BmpLayout.h"
#include "platform/directx/ImageLimits.h"

namespace dx {
namespace {

// Reads exactly `size` bytes at `offset`; false when the file ends before.
bool ReadAt(int fd, char* into, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t count = ::pread(fd, into, static_cast<std::size_t>(size), offset);
        if (count < 0 && errno == EINTR) continue;
        // Zero means the end of the file. A short count is no failure: the loop goes on with the
        // rest.
        if (count <= 0) return false;
        into += count;
        size -= count;
        offset += count;
    }
    return true;
}

bool IsSmallPlainBitmap(const BmpLayout& layout)
{
    return layout.bytesPerPixel == 3 && layout.infoHeaderBytes == kBmpInfoHeaderBytes
        && layout.pixelOffset >= kBmpHeaderBytes && layout.width <= kMaxStoredSide
        && layout.height <= kMaxStoredSide;
}

QImage FromRows(const BmpLayout& layout, const QByteArray& rows)
{
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    for (int row = 0; row < layout.height; ++row) {
        // Steps by rowBytes, not width * 3, because BMP rows are padded to a multiple of four
        // bytes: 5 pixels take 15 bytes in a row of 16.
        const auto* from = reinterpret_cast<const std::uint8_t*>(rows.constData()) + row * layout.rowBytes;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(layout.bottomUp ? layout.height - 1 - row : row));
        for (int x = 0; x < layout.width; ++x, from += 3) line[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}

}  // namespace

std::optional<Bitmap> ReadSmallBmp(int fd)
{
    QByteArray header(kBmpHeaderBytes, '\0');
    if (!ReadAt(fd, header.data(), header.size(), 0)) return std::nullopt;
    const std::optional<BmpLayout> layout = UncompressedBmpLayout(header);
    if (!layout || !IsSmallPlainBitmap(*layout)) return std::nullopt;
    // At most 1024 rows of 3072 bytes: 3 MiB.
    QByteArray rows(static_cast<qsizetype>(layout->rowBytes * layout->height), Qt::Uninitialized);
    if (!ReadAt(fd, rows.data(), rows.size(), layout->pixelOffset)) return std::nullopt;
    QImage image = FromRows(*layout, rows);
    if (image.isNull()) return std::nullopt;
    // Taken before the call, since arguments have no fixed order and the image may already be
    // moved from.
    const QSize size = image.size();
    return Bitmap(std::move(image), size);
}

}  // namespace dx
