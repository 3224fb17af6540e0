#include <cstdlib>

#include "platform/directx/PictureDecoderProcess.h"

// The picture decoder the game starts for the pictures it reads (see
// platform/directx/PictureDecoder.h): a process of its own under tight limits.
// Its reply is written straight to the pipe, so it ends at once, without
// taking the libraries down first.
int main() { std::_Exit(dx::RunPictureDecoder()); }
