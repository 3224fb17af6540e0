#pragma once

#include <cstdint>

namespace dx {

inline constexpr std::int32_t DSBCAPS_STATIC = 2;
inline constexpr std::int32_t DSSCL_NORMAL = 1;

// How a sound buffer is to be made. The game sets the flags; loading a file
// fills in the size of the sound data it read.
struct DSBUFFERDESC {
    std::int32_t lFlags = 0;
    std::int32_t lBufferBytes = 0;
};

// The format of a sound file, as loading found it. The game reads nothing from it.
struct WAVEFORMATEX {
    std::int16_t nFormatTag = 0;
    std::int16_t nChannels = 0;
    std::int32_t lSamplesPerSec = 0;
    std::int32_t lAvgBytesPerSec = 0;
    std::int16_t nBlockAlign = 0;
    std::int16_t nBitsPerSample = 0;
};

inline constexpr std::int16_t kWaveFormatPcm = 1;
inline constexpr std::int16_t kWaveFormatFloat = 3;

}  // namespace dx
