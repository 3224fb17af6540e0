#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace audio {

// A whole sound decoded into the mixer's format, with what the file held.
struct PcmSound {
    struct FileFormat {
        std::int32_t sampleRate = 0;
        std::int32_t channels = 0;
        std::int32_t bitsPerSample = 0;
        bool floatingPoint = false;
        std::int32_t dataBytes = 0;
    };

    std::vector<float> samples;  // interleaved stereo at kSampleRate
    FileFormat file;

    int frames() const { return static_cast<int>(samples.size() / kChannels); }
};

}  // namespace audio
