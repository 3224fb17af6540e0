#pragma once

#include <QSize>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace decoder {

// A picture claiming more than this is refused before anything is decoded.
inline constexpr int kMaxPictureSide = 65535;
inline constexpr std::int64_t kMaxPicturePixels = 200'000'000;

// Pictures are stored at most this many pixels along either side and stand
// for their full size by scaling. The board shows a picture's long side as
// four pieces of 70 logical pixels, and the game's own pictures are made for
// displays up to ratio 2: 4 x 70 x 2 device pixels keep every pixel such a
// display can show, whatever the picture's shape.
inline constexpr int kMaxStoredSide = 4 * 70 * 2;

// What one decode in the decoder may allocate, for formats that cannot
// decode scaled down: the largest picture allowed at 8 bytes a pixel.
inline constexpr int kDecodeAllocationLimitMb = 1600;

// Processor time the decoder may take: what stops a file made to keep it busy.
inline constexpr int kDecoderCpuSeconds = 4;

// The game waits this long for a decoder and then kills it: what stops one
// that waits rather than works. Twice its processor time, so that a large
// picture still opens on a machine busy with other work (an 80-megapixel
// bitmap takes Qt's reader about 2 s of processor time).
inline constexpr std::chrono::milliseconds kDecodeDeadline{8000};

// Address space of the decoder: the largest allowed decode and its scaled
// copy, with room for the libraries.
inline constexpr std::uint64_t kDecoderAddressSpaceBytes = 3ULL << 30;

// The decoder's file name, beside the program in the build tree and among
// the installed helpers (sys::HelperProgram).
inline constexpr const char* kDecoderProgramName = "soratopi-picture-decoder";

inline bool WithinLimits(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
        && size.height() <= kMaxPictureSide
        && static_cast<std::int64_t>(size.width()) * size.height() <= kMaxPicturePixels;
}

// The size at which a picture of `size` pixels is stored: the size itself,
// or scaled down so that no side exceeds kMaxStoredSide.
inline QSize StoredSize(QSize size)
{
    const int longSide = std::max(size.width(), size.height());
    if (longSide <= kMaxStoredSide) return size;
    const double scale = static_cast<double>(kMaxStoredSide) / longSide;
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(size.height() * scale))));
}

}  // namespace decoder
