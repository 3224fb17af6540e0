/*
 * Shrinks a large uncompressed BMP while reading it. ReduceLargeBmp peeks at the header, decides
 * whether the picture qualifies, then feeds the rows one at a time to an Averager, which divides
 * its sums into pixels after the last row. One source row and the sums for the stored size are all
 * it holds until then.
 */
#include "platform/directx/LargeBmp.h"

#include <QIODevice>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/directx/Bitmap.h"
#include "platform/directx/BmpLayout.h"
#include "platform/directx/DirectXError.h"
#include "platform/directx/ImageLimits.h"

namespace dx {
namespace {

// Sums of every stored pixel's source pixels, channel by channel.
class Averager {
public:
    // Maps each source column to a stored one and counts how many land there. With 2500 columns
    // stored as 1000, x = 0 to 2 go to column 0 and x = 3 and 4 to column 1, so across_ starts 3,
    // 2.
    Averager(const BmpLayout& layout, QSize stored)
        : layout_(layout), stored_(stored), column_(static_cast<std::size_t>(layout.width)),
          sums_(static_cast<std::size_t>(stored.width()) * stored.height() * 3),
          across_(static_cast<std::size_t>(stored.width())), down_(static_cast<std::size_t>(stored.height()))
    {
        for (int x = 0; x < layout.width; ++x) {
            column_[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<qint64>(x) * stored.width() / layout.width);
            ++across_[static_cast<std::size_t>(column_[static_cast<std::size_t>(x)])];
        }
    }

    void addRow(int y, const std::uint8_t* row)
    {
        const auto target = static_cast<std::size_t>(static_cast<qint64>(y) * stored_.height() / layout_.height);
        ++down_[target];
        std::uint32_t* sums = &sums_[target * static_cast<std::size_t>(stored_.width()) * 3];
        for (int x = 0; x < layout_.width; ++x, row += layout_.bytesPerPixel) {
            std::uint32_t* pixel = sums + static_cast<std::size_t>(column_[static_cast<std::size_t>(x)]) * 3;
            // A BMP pixel is stored blue first; the sums are kept red first, as qRgb takes them.
            pixel[0] += row[2];
            pixel[1] += row[1];
            pixel[2] += row[0];
        }
    }

    QImage result() const
    {
        QImage image(stored_, QImage::Format_RGB32);
        for (int y = 0; y < stored_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < stored_.width(); ++x) {
                // The source pixels behind a stored pixel form a rectangle, so 3 columns by 2 rows
                // give a count of 6. A count of zero gives black instead of a division by zero.
                const std::uint32_t count = across_[static_cast<std::size_t>(x)] * down_[static_cast<std::size_t>(y)];
                const std::uint32_t* pixel = &sums_[(static_cast<std::size_t>(y) * stored_.width() + x) * 3];
                line[x] = count == 0 ? qRgb(0, 0, 0) : qRgb(pixel[0] / count, pixel[1] / count, pixel[2] / count);
            }
        }
        return image;
    }

private:
    // Held by reference, so the layout must outlive the averager.
    const BmpLayout& layout_;
    QSize stored_;
    std::vector<int> column_;
    std::vector<std::uint32_t> sums_;
    std::vector<std::uint32_t> across_;
    std::vector<std::uint32_t> down_;
};

}  // namespace

std::optional<ReducedPicture> ReduceLargeBmp(QIODevice& device, const std::string& name)
{
    const std::optional<BmpLayout> layout = UncompressedBmpLayout(device.peek(kBmpHeaderBytes));
    if (!layout) return std::nullopt;
    const QSize size(layout->width, layout->height);
    const QSize stored = StoredSize(size);
    // Small pictures, and absurd claims that the general reader refuses, are not for here.
    if (stored == size || layout->width > kMaxPictureSide || layout->height > kMaxPictureSide
        || static_cast<qint64>(layout->width) * layout->height > kMaxPicturePixels)
        return std::nullopt;
    const DirectXError cutShort(name + ": cannot be read as a picture (it is cut short)");
    // From here on the device has moved, so a failure throws instead of returning nothing, which
    // would send the general reader to the wrong position.
    if (!device.seek(layout->pixelOffset)) throw cutShort;
    Averager averager(*layout, stored);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(layout->rowBytes));
    for (int i = 0; i < layout->height; ++i) {
        if (device.read(reinterpret_cast<char*>(row.data()), layout->rowBytes) != layout->rowBytes)
            throw cutShort;
        // A bottom-up file begins with the lowest row: at height 3000, i = 0 is y = 2999.
        averager.addRow(layout->bottomUp ? layout->height - 1 - i : i, row.data());
    }
    return ReducedPicture{averager.result(), size};
}

}  // namespace dx
