#include "platform/directx/PictureDecoderProcess.h"

// The picture decoder the game starts for every picture it reads (see
// platform/directx/PictureDecoder.h): a process of its own under tight limits.
int main(int argc, char** argv) { return dx::RunPictureDecoder(argc > 1 ? argv[1] : ""); }
