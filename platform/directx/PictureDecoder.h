#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/directx/Bitmap.h"
#include "platform/system/PlainFile.h"

namespace dx {

// Where pictures are decoded: a separate process under limits of memory and
// processor time, killed at a deadline, that hands back only the stored
// pixels. A decoder that crashes, hangs or runs out of memory is a picture
// that cannot be read; the game itself parses no picture but the small
// plain bitmaps of SmallBmp.h.
struct DecoderSettings {
    std::string program;
    std::chrono::milliseconds deadline;
    // Runs every few milliseconds while the game waits: the window's
    // repaints, and nothing that could run one of the game's handlers.
    std::function<void()> whileWaiting;
};

// Starts decoders until `count` wait for a picture, so that opening one does
// not wait for a program to start.
void StartPictureDecodersAhead(std::size_t count);

// The settings every decode uses, for this whole process.
DecoderSettings& CurrentDecoderSettings();

// Opens the picture file at `path` when it is a plain file (sys::OpenPlainFile).
// Throws DirectXError naming the file when it is missing or not a plain file.
sys::FileDescriptor OpenPictureFile(const std::string& path);

// Decodes the plain file at `path` apart from the game. Throws DirectXError
// naming the file when it is missing, not a plain file, cannot be decoded,
// or the decoder fails or runs out of time.
Bitmap DecodePictureApart(const std::string& path);

// The same for the plain file `picture`, already open, named `path`.
Bitmap DecodePictureApart(const sys::FileDescriptor& picture, const std::string& path);

}  // namespace dx
