#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "tests/support/FakeMusicSong.h"

namespace testsupport {

// `file` with the little-endian 32-bit value at `after` bytes past the first
// four-byte `tag` replaced; empty when the tag is not there.
inline Bytes Patched(Bytes file, const char* tag, std::size_t after, std::uint32_t value)
{
    const auto at = std::search(file.begin(), file.end(), tag, tag + 4);
    if (at == file.end()) return {};
    const auto offset = static_cast<std::size_t>(at - file.begin()) + after;
    for (int i = 0; i < 4; ++i) file[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return file;
}

}  // namespace testsupport
