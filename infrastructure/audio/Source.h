#pragma once

namespace audio {

// Something the mixer pulls sound from. render() runs on the output's thread
// with the mixer's lock held, so it must be bounded: no waiting, no file access.
class Source {
public:
    virtual ~Source() = default;
    // Adds `frames` frames of interleaved stereo into `out`.
    virtual void render(float* out, int frames) = 0;
    // True while the source has nothing to give; the mixer then skips it.
    virtual bool finished() const = 0;
};

}  // namespace audio
