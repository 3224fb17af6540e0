/*
 * Decodes the fixed-offset fields of a BMP header and derives from them where each pixel row lies.
 * A header that fails a check yields nothing, so a returned layout has a positive size and 3 or 4
 * bytes per pixel.
 */
#include "platform/directx/BmpLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace dx {
namespace {

constexpr std::uint32_t kUncompressed = 0;

std::uint32_t Little(const QByteArray& bytes, int at, int count)
{
    std::uint32_t value = 0;
    // Starts at the last byte because the lowest-order byte comes first: 18 00 (hex) reads as
    // 0x0018, which is 24.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<BmpLayout> UncompressedBmpLayout(const QByteArray& header)
{
    if (header.size() < kBmpHeaderBytes || !header.startsWith("BM")) return std::nullopt;
    const std::uint32_t infoHeaderBytes = Little(header, 14, 4);
    if (infoHeaderBytes < kBmpInfoHeaderBytes) return std::nullopt;
    const auto height = static_cast<std::int32_t>(Little(header, 22, 4));
    const int bits = static_cast<int>(Little(header, 28, 2));
    if (Little(header, 26, 2) != 1 || (bits != 24 && bits != 32) || Little(header, 30, 4) != kUncompressed)
        return std::nullopt;
    BmpLayout layout;
    layout.width = static_cast<std::int32_t>(Little(header, 18, 4));
    // INT32_MIN has no positive counterpart, so it must be refused before std::abs.
    if (layout.width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    layout.height = std::abs(height);
    layout.bottomUp = height > 0;
    layout.bytesPerPixel = bits / 8;
    layout.infoHeaderBytes = static_cast<int>(std::min<std::uint32_t>(infoHeaderBytes, INT32_MAX));
    layout.pixelOffset = Little(header, 10, 4);
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // units, hence 12 bytes.
    layout.rowBytes = (static_cast<qint64>(layout.width) * bits + 31) / 32 * 4;
    return layout;
}

}  // namespace dx
