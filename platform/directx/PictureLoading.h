#pragma once

#include <string>

#include "platform/directx/Bitmap.h"

namespace dx {

// Loads the picture file at `path` for the game: a small plain BMP
// (SmallBmp.h) is read here at once, every other picture is decoded apart
// (PictureDecoder.h). Throws DirectXError naming the file when it is missing,
// not a plain file, or cannot be read.
Bitmap LoadPicture(const std::string& path);

}  // namespace dx
