#include "platform/directx/LargeBmp.h"

#include <QByteArray>
#include <QIODevice>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/directx/Bitmap.h"
#include "platform/directx/DirectXError.h"
#include "platform/directx/ImageLimits.h"

namespace dx {
namespace {

constexpr int kHeaderBytes = 54;  // file header and the smallest info header
constexpr std::uint32_t kUncompressed = 0;

std::uint32_t Little(const QByteArray& bytes, int at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

struct BmpLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bytesPerPixel = 0;
    qint64 pixelOffset = 0;
    qint64 rowBytes = 0;
};

std::optional<BmpLayout> UncompressedLayout(const QByteArray& header)
{
    if (header.size() < kHeaderBytes || !header.startsWith("BM") || Little(header, 14, 4) < 40) return std::nullopt;
    const auto height = static_cast<std::int32_t>(Little(header, 22, 4));
    const int bits = static_cast<int>(Little(header, 28, 2));
    if (Little(header, 26, 2) != 1 || (bits != 24 && bits != 32) || Little(header, 30, 4) != kUncompressed)
        return std::nullopt;
    BmpLayout layout;
    layout.width = static_cast<std::int32_t>(Little(header, 18, 4));
    if (layout.width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    layout.height = std::abs(height);
    layout.bottomUp = height > 0;
    layout.bytesPerPixel = bits / 8;
    layout.pixelOffset = Little(header, 10, 4);
    layout.rowBytes = (static_cast<qint64>(layout.width) * bits + 31) / 32 * 4;
    return layout;
}

// Sums of every stored pixel's source pixels, channel by channel.
class Averager {
public:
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
                const std::uint32_t count = across_[static_cast<std::size_t>(x)] * down_[static_cast<std::size_t>(y)];
                const std::uint32_t* pixel = &sums_[(static_cast<std::size_t>(y) * stored_.width() + x) * 3];
                line[x] = count == 0 ? qRgb(0, 0, 0) : qRgb(pixel[0] / count, pixel[1] / count, pixel[2] / count);
            }
        }
        return image;
    }

private:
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
    const std::optional<BmpLayout> layout = UncompressedLayout(device.peek(kHeaderBytes));
    if (!layout) return std::nullopt;
    const QSize size(layout->width, layout->height);
    const QSize stored = StoredSize(size);
    // Small pictures, and absurd claims that the general reader refuses, are not for here.
    if (stored == size || layout->width > kMaxPictureSide || layout->height > kMaxPictureSide
        || static_cast<qint64>(layout->width) * layout->height > kMaxPicturePixels)
        return std::nullopt;
    const DirectXError cutShort(name + ": cannot be read as a picture (it is cut short)");
    if (!device.seek(layout->pixelOffset)) throw cutShort;
    Averager averager(*layout, stored);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(layout->rowBytes));
    for (int i = 0; i < layout->height; ++i) {
        if (device.read(reinterpret_cast<char*>(row.data()), layout->rowBytes) != layout->rowBytes)
            throw cutShort;
        averager.addRow(layout->bottomUp ? layout->height - 1 - i : i, row.data());
    }
    return ReducedPicture{averager.result(), size};
}

}  // namespace dx
