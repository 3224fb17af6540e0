#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "infrastructure/audio/FadeOut.h"

namespace synth {

// The music's next 8 ms when it stops: rendered the moment the stop comes,
// from where the output stands, and heard dying away to silence, so that
// what the song held then fades instead of being cut. A song that plays on
// after its stop first plays the same 8 ms whole, so it goes on exactly from
// where it stopped. No allocation: the buffer is the object's.
class FadeTail {
public:
    using Render = std::function<void(float* out, int frames)>;

    // Renders the tail with `render`; a tail still sounding is kept.
    void take(const Render& render);
    // The rest of the tail plays whole, before what follows it.
    void playOn();
    // Adds as much of the tail as fits into `out`; returns the frames it
    // took of the tail that plays whole, which nothing may overlap.
    int mixInto(float* out, int frames);
    bool pending() const { return left_.load() > 0; }

private:
    std::array<float, static_cast<std::size_t>(audio::kFadeFrames) * audio::kChannels> samples_{};
    std::atomic<int> left_{0};
    std::atomic<bool> whole_{false};
};

}  // namespace synth
