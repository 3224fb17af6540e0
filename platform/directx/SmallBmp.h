#pragma once

#include <optional>

#include "platform/directx/Bitmap.h"

namespace dx {

// The BMP files the game ships (its default picture and clear frames), and
// any like them, are read in the game itself, with no decoder to start: an
// uncompressed 24-bit bitmap with the plain 40-byte info header, stored at
// its full size (no side above kMaxStoredSide), its pixels all in the file.
// That read is one bounded pass: it allocates and reads at most one stored
// picture's bytes, so no such file can freeze or swell the game.
//
// Reads the open plain file `fd` by position, leaving its offset where it
// is. Nothing for any other file, which goes to the picture decoder.
std::optional<Bitmap> ReadSmallBmp(int fd);

}  // namespace dx
