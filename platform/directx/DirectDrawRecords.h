#pragma once

#include <cstdint>

namespace dx {

// Which fields of a surface description are valid.
inline constexpr std::int32_t DDSD_CAPS = 1;
inline constexpr std::int32_t DDSD_HEIGHT = 2;
inline constexpr std::int32_t DDSD_WIDTH = 4;

// Surface capabilities: the visible screen, or a surface in memory.
inline constexpr std::int32_t DDSCAPS_OFFSCREENPLAIN = 64;
inline constexpr std::int32_t DDSCAPS_PRIMARYSURFACE = 512;

// Windowed co-operation: the display mode is left alone.
inline constexpr std::int32_t DDSCL_NORMAL = 8;

// Wait while the blitter is busy instead of failing.
inline constexpr std::int32_t DDBLT_WAIT = 0x1000000;

// Result codes of a blit.
inline constexpr std::int32_t DD_OK = 0;
inline constexpr std::int32_t DDERR_INVALIDPARAMS = static_cast<std::int32_t>(0x80070057);
inline constexpr std::int32_t DDERR_INVALIDRECT = static_cast<std::int32_t>(0x88760096);

// Right and Bottom are exclusive.
struct RECT {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

struct DDSCAPS2 {
    std::int32_t lCaps = 0;
};

// How a surface is to be made; the program uses these four fields only.
struct DDSURFACEDESC2 {
    std::int32_t lFlags = 0;
    std::int32_t lHeight = 0;
    std::int32_t lWidth = 0;
    DDSCAPS2 ddsCaps;
};

}  // namespace dx
