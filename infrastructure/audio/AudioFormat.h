#pragma once

namespace audio {

// The one format everything is mixed in: 44100 frames a second, two channels,
// 32-bit float samples interleaved left, right. Sounds are brought to its rate
// and channels once, when they are loaded, so mixing is only additions (and, for
// 16-bit jingles, an exact scaling).
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

}  // namespace audio
