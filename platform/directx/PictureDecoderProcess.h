#pragma once

namespace dx {

// The decoder program's work: applies the decoder's limits, waits for the
// game to hand it a picture (DecoderRequest.h) on standard input, decodes it
// and writes the reply (DecoderReply.h) on standard output. Returns the exit status.
int RunPictureDecoder();

}  // namespace dx
