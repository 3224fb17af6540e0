#pragma once

#include <optional>
#include <string>

#include "infrastructure/system/PlainFile.h"

namespace decoder {

// The game hands a decoder the open picture file itself, with the file's
// suffix as a hint of its format, over a local socket: the decoder never
// opens anything by name.
inline constexpr std::size_t kMaxSuffixLength = 16;

// False when the decoder is gone. Never raises SIGPIPE.
bool SendPicture(int socket, int picture, const std::string& suffix);

struct PictureRequest {
    sys::FileDescriptor picture;
    std::string suffix;
};

// Nothing when the game went away, or sent no file.
std::optional<PictureRequest> ReceivePicture(int socket);

}  // namespace decoder
