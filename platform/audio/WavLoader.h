#pragma once

#include <string>

#include "platform/audio/PcmSound.h"

namespace audio {

// Decodes a WAV file and converts it once to the mixer's format.
// Throws AudioError naming the file when it cannot be read or converted.
PcmSound LoadWav(const std::string& path);

}  // namespace audio
