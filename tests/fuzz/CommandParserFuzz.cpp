#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/mci/CommandParser.h"

// Any text a caller might send as a command: parsed or refused, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mci::ParseCommand(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
