#pragma once

#include <string>

#include "platform/directx/Bitmap.h"

namespace dx {

// Reads a picture file of any format Qt reads, upright as the file's
// orientation says. The bitmap stands for the picture's true size but is
// decoded no larger than it is stored. A file that is no picture, is damaged
// beyond use or claims an absurd size throws DirectXError naming the file,
// before anything large is allocated.
Bitmap ReadPictureFile(const std::string& path);

}  // namespace dx
