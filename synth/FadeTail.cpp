/*
 * Renders a short stretch ahead into a buffer, then adds it to the output over as many calls as it
 * takes. `left_` counts the frames still to be heard, and both pending() and the reading position
 * follow from it.
 */
#include "synth/FadeTail.h"

#include <algorithm>

namespace synth {

void FadeTail::take(const Render& render)
{
    if (pending()) return;
    samples_.fill(0.0f);
    render(samples_.data(), audio::kFadeFrames);
    whole_.store(false);
    // Stored last, so pending() turns true only once the samples and `whole_` are in place.
    left_.store(audio::kFadeFrames);
}

void FadeTail::playOn()
{
    // Once the fade has been heard to its end, all of it plays again whole.
    if (!pending()) left_.store(audio::kFadeFrames);
    whole_.store(true);
}

int FadeTail::mixInto(float* out, int frames)
{
    const int left = left_.load();
    const int count = std::min(frames, left);
    // With 100 frames left, reading goes on at frame kFadeFrames - 100.
    const int first = audio::kFadeFrames - left;
    const bool whole = whole_.load();
    for (int frame = 0; frame < count; ++frame) {
        const float gain = whole ? 1.0f : audio::FadeGain(first + frame);
        for (int channel = 0; channel < audio::kChannels; ++channel) {
            const auto i = static_cast<std::size_t>((first + frame) * audio::kChannels + channel);
            out[frame * audio::kChannels + channel] += samples_[i] * gain;
        }
    }
    left_.store(left - count);
    return whole ? count : 0;
}

}  // namespace synth
