#pragma once

#include "infrastructure/audio/AudioFormat.h"

namespace audio {

// A sound that stops mid-wave ends in a click: it is brought to silence over
// 8 ms instead, short enough to be heard as a stop at once.
inline constexpr int kFadeFrames = kSampleRate * 8 / 1000;

// The gain of the fade's frame `frame` (0 … kFadeFrames − 1), falling evenly
// from just under 1 to just over 0: no step larger than 1 / kFadeFrames of the sound.
inline constexpr float FadeGain(int frame)
{
    return static_cast<float>(kFadeFrames - frame) / static_cast<float>(kFadeFrames + 1);
}

}  // namespace audio
