#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sys {

// The unsigned number held in `bytes` bytes (at most four) of `data` from
// `at`: least significant byte first, as RIFF and SoundFont files store
// numbers, or most significant first, as MIDI files do.
inline std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> data, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[at + static_cast<std::size_t>(i)];
    return value;
}

inline std::uint32_t ReadBigEndian(std::span<const std::uint8_t> data, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | data[at + static_cast<std::size_t>(i)];
    return value;
}

}  // namespace sys
