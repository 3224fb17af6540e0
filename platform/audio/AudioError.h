#pragma once

#include <stdexcept>

namespace audio {

// A sound file that cannot be read or converted; the text names the file.
struct AudioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace audio
