#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mci/MidiFile.h"

// Any file a player might choose as a song: read or refused, never a crash,
// an overflow or a read past its end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mci::MidiFile::Parse(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
