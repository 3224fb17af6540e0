#pragma once

namespace audio {

// The one format everything is mixed in: 44100 frames a second, two channels,
// 32-bit float samples interleaved left, right. Sounds are converted to it once,
// when they are loaded, so mixing is only additions.
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

}  // namespace audio
