#pragma once

#include <cstdint>
#include <memory>

#include "platform/directx/DeviceContext.h"

namespace dx {

// The raster operation that copies the source as it is.
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// A memory context compatible with `reference` (nullptr: the screen).
std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext* reference);

// Selects a bitmap into a memory context; returns the bitmap selected before.
HBITMAP SelectObject(DeviceContext& dc, HBITMAP bitmap);

// Copies the source rectangle onto the destination rectangle, stretched
// smoothly to fit. False when nothing could be drawn: another raster
// operation, an empty rectangle, a source rectangle outside its bitmap, or a
// destination that cannot be drawn on.
bool StretchBlt(DeviceContext& dest, int x, int y, int width, int height, const DeviceContext& source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, std::uint32_t rop);

bool DeleteDC(std::unique_ptr<DeviceContext> dc);

}  // namespace dx
