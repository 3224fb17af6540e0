#include "platform/audio/PcmVoice.h"

#include <algorithm>

namespace audio {

PcmVoice::PcmVoice(std::shared_ptr<const PcmSound> sound) : sound_(std::move(sound)) {}

void PcmVoice::play()
{
    restart_.store(true);
}

bool PcmVoice::playing() const
{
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

    const std::size_t count =
        std::min(static_cast<std::size_t>(frames) * kChannels, sound_->samples.size() - position_);
    for (std::size_t i = 0; i < count; ++i) out[i] += sound_->sample(position_ + i);
    position_ += count;
    if (position_ >= sound_->samples.size()) playing_.store(false);
}

}  // namespace audio
