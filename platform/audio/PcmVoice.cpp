/*
 * Adds a packed sound to the mix, keeping one unpacked block at a time. play only raises a flag;
 * the next render takes it and rewinds, so the position is changed in render alone.
 */
#include "platform/audio/PcmVoice.h"

#include <algorithm>

namespace audio {

PcmVoice::PcmVoice(std::shared_ptr<const PcmSound> sound)
    : sound_(std::move(sound)), unpacked_(static_cast<std::size_t>(PackedSamples::kBlockFrames) * kChannels)
{
}

void PcmVoice::play()
{
    restart_.store(true);
}

bool PcmVoice::playing() const
{
    // A start that render has not picked up yet already counts as playing.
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

    const PackedSamples& samples = sound_->samples;
    while (frames > 0 && position_ < samples.frames()) {
        const int block = position_ / PackedSamples::kBlockFrames;
        if (block != unpackedBlock_) {
            samples.unpack(block, unpacked_.data());
            unpackedBlock_ = block;
        }
        const int offset = position_ - block * PackedSamples::kBlockFrames;
        // Stops at the block's end: from position 1000, a request for 441 frames takes 24 here and
        // 417 from the next block.
        const int count = std::min(frames, samples.blockFrames(block) - offset);
        const std::int16_t* from = unpacked_.data() + static_cast<std::ptrdiff_t>(offset) * kChannels;
        for (int i = 0; i < count * kChannels; ++i) *out++ += static_cast<float>(from[i]) * kSixteenBitStep;
        position_ += count;
        frames -= count;
    }
    if (position_ >= samples.frames()) playing_.store(false);
}

}  // namespace audio
