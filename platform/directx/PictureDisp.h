#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/directx/Bitmap.h"
#include "platform/directx/DeviceContext.h"

namespace dx {

// A loaded picture: its bitmap, and its size in HIMETRIC (hundredths of a
// millimetre) at the logical resolution, so that the window's conversion
// back to pixels gives the picture's exact pixel size.
class PictureDisp {
public:
    explicit PictureDisp(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    // Loads one of the game's own picture files (BMP, JPEG, GIF, or any
    // format Qt reads). Throws DirectXError naming the file when it cannot be read.
    static std::shared_ptr<PictureDisp> FromFile(const std::string& path);
    // The same for a file the player chose, decoded in a process of its own.
    static std::shared_ptr<PictureDisp> FromPlayersFile(const std::string& path);
    // The suffixes of the files it loads, in lower case without the dot.
    static const std::vector<std::string>& FileSuffixes();

    HBITMAP Handle() const { return &bitmap_; }
    std::int32_t Width() const;
    std::int32_t Height() const;

private:
    Bitmap bitmap_;
};

// While one lives, a picture decoder stands by for the player's choice.
using PictureDecoderStandby = decoder::DecoderStandby;

}  // namespace dx
