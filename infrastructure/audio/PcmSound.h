#pragma once

#include <cstdint>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"

namespace audio {

// What one 16-bit step is worth in the mixer's float samples: a power of two,
// so each 16-bit sample converts exactly.
inline constexpr float kSixteenBitStep = 1.0f / 32768.0f;

// A whole sound at the mixer's rate and channels, with what the file held.
// The samples stay 16-bit, as the game's sound files hold them (half the
// memory of floats); the voice converts them as it mixes.
struct PcmSound {
    struct FileFormat {
        std::int32_t sampleRate = 0;
        std::int32_t channels = 0;
        std::int32_t bitsPerSample = 0;
        bool floatingPoint = false;
        std::int32_t dataBytes = 0;
    };

    std::vector<std::int16_t> samples;  // interleaved stereo at kSampleRate
    FileFormat file;

    int frames() const { return static_cast<int>(samples.size() / kChannels); }
};

}  // namespace audio
