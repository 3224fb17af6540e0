#pragma once

#include <stdexcept>
#include <string>

#include "infrastructure/audio/PcmSound.h"

namespace audio {

// A sound file that cannot be read or converted; the text names the file.
struct AudioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes a WAV file and converts it once to the mixer's format.
// Throws AudioError naming the file when it cannot be read or converted.
PcmSound LoadWav(const std::string& path);

}  // namespace audio
