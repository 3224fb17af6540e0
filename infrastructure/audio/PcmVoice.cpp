/*
 * Mixes a shared sound from a moving position. play() only raises a flag, and render() takes it
 * up, so the position needs no lock.
 */
#include "infrastructure/audio/PcmVoice.h"

#include <algorithm>

namespace audio {

PcmVoice::PcmVoice(std::shared_ptr<const PcmSound> sound) : sound_(std::move(sound)) {}

void PcmVoice::play()
{
    restart_.store(true);
}

bool PcmVoice::playing() const
{
    // A pending restart counts as playing; otherwise the mixer would skip a finished voice and
    // never take the restart up.
    return restart_.load() || playing_.load();
}

bool PcmVoice::finished() const
{
    return !playing();
}

void PcmVoice::render(float* out, int frames)
{
    if (restart_.exchange(false)) {
        position_ = 0;
        playing_.store(true);
    }
    if (!playing_.load()) return;

    // With 300 frames left and 1024 asked for, 300 are added and the rest of the buffer is left
    // alone.
    const int count = std::min(frames, sound_->frames() - position_);
    const std::int16_t* from = sound_->samples.data() + static_cast<std::ptrdiff_t>(position_) * kChannels;
    for (int i = 0; i < count * kChannels; ++i) out[i] += static_cast<float>(from[i]) * kSixteenBitStep;
    position_ += count;
    if (position_ >= sound_->frames()) playing_.store(false);
}

}  // namespace audio
