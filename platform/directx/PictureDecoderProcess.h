#pragma once

namespace dx {

// The decoder program's work: reads the picture on standard input, decodes
// it under the decoder's limits and writes the reply (DecoderReply.h) on
// standard output. `formatHint` is the file's suffix. Returns the exit status.
int RunPictureDecoder(const char* formatHint);

}  // namespace dx
