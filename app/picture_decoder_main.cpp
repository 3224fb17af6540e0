#include "platform/directx/PictureDecoderProcess.h"

// The picture decoder the game starts for the pictures it reads (see
// platform/directx/PictureDecoder.h): a process of its own under tight limits.
int main() { return dx::RunPictureDecoder(); }
