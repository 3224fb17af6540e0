#include "infrastructure/audio/PcmVoice.h"

#include <algorithm>

#include "infrastructure/audio/FadeOut.h"

namespace audio {

PcmVoice::PcmVoice(std::shared_ptr<const PcmSound> sound) : sound_(std::move(sound)) {}

void PcmVoice::play()
{
    restart_.store(true);
}

void PcmVoice::fadeOut()
{
    stop_.store(true);
}

bool PcmVoice::playing() const
{
    return restart_.load() || playing_.load();
}

bool PcmVoice::finished() const
{
    return !playing() && !stop_.load() && !fading_.load();
}

void PcmVoice::render(float* out, int frames)
{
    if (stop_.exchange(false) && playing_.load()) {
        beginFade();
        playing_.store(false);
    }
    if (restart_.exchange(false)) {
        if (playing_.load()) beginFade();
        position_ = 0;
        playing_.store(true);
    }
    mixFade(out, frames);
    if (!playing_.load()) return;

    const int count = std::min(frames, sound_->frames() - position_);
    mix(out, position_, count, -1);
    position_ += count;
    if (position_ >= sound_->frames()) playing_.store(false);
}

void PcmVoice::beginFade()
{
    fadeFrom_ = position_;
    fadeDone_ = 0;
    fading_.store(true);
}

void PcmVoice::mixFade(float* out, int frames)
{
    if (!fading_.load()) return;
    const int count = std::min({frames, kFadeFrames - fadeDone_, sound_->frames() - fadeFrom_});
    mix(out, fadeFrom_, count, fadeDone_);
    fadeFrom_ += count;
    fadeDone_ += count;
    if (fadeDone_ >= kFadeFrames || fadeFrom_ >= sound_->frames()) fading_.store(false);
}

// Adds `frames` frames from frame `from` on; from the fade's frame `gainFrame` on, when there is one.
void PcmVoice::mix(float* out, int from, int frames, int gainFrame) const
{
    const std::int16_t* samples = sound_->samples.data() + static_cast<std::ptrdiff_t>(from) * kChannels;
    for (int frame = 0; frame < frames; ++frame) {
        const float gain = gainFrame < 0 ? kSixteenBitStep : kSixteenBitStep * FadeGain(gainFrame + frame);
        for (int channel = 0; channel < kChannels; ++channel)
            out[frame * kChannels + channel] += static_cast<float>(samples[frame * kChannels + channel]) * gain;
    }
}

}  // namespace audio
