#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "infrastructure/audio/Source.h"

namespace audio {

// The one mixer of the program. The window's thread adds and removes sources;
// the output's thread calls mix(). One small lock guards the source list, and
// the sources render under it: every source renders a bounded amount of work,
// so the window's thread never waits longer than one buffer's rendering.
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void add(std::shared_ptr<Source> source);
    // Once this returns, the source is no longer rendered.
    void remove(const Source& source);

    // True while a source has something to give.
    bool sounding();

    // Fills `out` with `frames` frames of the device format, clipped to [-1, 1].
    // Allocates nothing and touches no file.
    void mix(float* out, int frames);

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<Source>> sources_;
};

}  // namespace audio
