#pragma once

#include <cstdint>

namespace dx {

// A picture claiming more than this is refused before anything is decoded.
inline constexpr int kMaxPictureSide = 65535;
inline constexpr std::int64_t kMaxPicturePixels = 200'000'000;

// Surfaces and pictures keep at most this many pixels along either side and
// stand for their full size by scaling: no piece is drawn larger than 70
// logical pixels, 140 device pixels at ratio 2, and the whole picture never
// wider than the 282-pixel board, so a picture up to 16:9 keeps every pixel
// a display at ratio 2 can show.
inline constexpr int kMaxStoredSide = 1024;

// A stretch never makes an image larger than this along a side: far more
// than the window can show, and a bound on what one blit may allocate.
inline constexpr int kMaxStretchSide = 4096;

// What one decode may allocate, for formats that cannot decode scaled down:
// the largest picture allowed at 8 bytes a pixel (16-bit colour channels).
inline constexpr int kDecodeAllocationLimitMb = 1600;

}  // namespace dx
