#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Colours are written 0x00BBGGRR; 0x800000nn values name system colours.
using Color = std::uint32_t;
inline constexpr Color kSystemWindowBackground = 0x80000005;
inline constexpr Color kSystemWindowText = 0x80000008;

// A native window handle: the form and every windowed control have one.
using WindowHandle = std::uintptr_t;

// Pointer kinds: the system's default pointer, or the control's own icon.
inline constexpr int kDefaultPointer = 0;
inline constexpr int kCustomPointer = 99;

// The design's font; the view substitutes a font this system has.
inline constexpr const char* kDesignFontFamily = "ＭＳ Ｐゴシック";

struct Font {
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;
};

// Pictures measure themselves in HIMETRIC (hundredths of a millimetre) at
// this logical resolution, and the form converts back at the same one, so a
// picture's pixel size survives the round trip exactly.
inline constexpr double kLogicalDpi = 96.0;
inline constexpr double kHimetricPerInch = 2540.0;

}  // namespace forms
