#pragma once

#include <array>
#include <atomic>

#include "platform/audio/FadeOut.h"

namespace synth {

class Synthesiser;

// The music's last 8 ms when it stops: rendered the moment the stop comes,
// from where the output stands, and brought down to silence, so that what
// the song held then dies away instead of being cut. The stream plays it out
// before anything that follows. No allocation: the buffer is the object's.
class FadeTail {
public:
    // Takes the synthesiser's next frames as the tail; a tail still playing is kept.
    void take(Synthesiser& synth);
    // Adds as much of the tail as fits into `out`.
    void mixInto(float* out, int frames);
    bool pending() const { return left_.load() > 0; }

private:
    std::array<float, static_cast<std::size_t>(audio::kFadeFrames) * audio::kChannels> samples_{};
    std::atomic<int> left_{0};
};

}  // namespace synth
