#include "synth/FadeTail.h"

#include <algorithm>

#include "synth/Synthesiser.h"

namespace synth {

void FadeTail::take(Synthesiser& synth)
{
    if (pending()) return;
    samples_.fill(0.0f);
    synth.renderInto(samples_.data(), audio::kFadeFrames);
    for (int frame = 0; frame < audio::kFadeFrames; ++frame) {
        for (int channel = 0; channel < audio::kChannels; ++channel)
            samples_[static_cast<std::size_t>(frame * audio::kChannels + channel)] *= audio::FadeGain(frame);
    }
    left_.store(audio::kFadeFrames);
}

void FadeTail::mixInto(float* out, int frames)
{
    const int left = left_.load();
    const int count = std::min(frames, left);
    const float* from = samples_.data() + static_cast<std::ptrdiff_t>(audio::kFadeFrames - left) * audio::kChannels;
    for (int i = 0; i < count * audio::kChannels; ++i) out[i] += from[i];
    left_.store(left - count);
}

}  // namespace synth
