#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace audio {

// Interleaved stereo 16-bit samples packed without loss, in blocks of
// kBlockFrames frames that unpack on their own: each channel (the left one,
// and the right one less the left) is predicted from its last samples and
// what the prediction misses is stored in Rice codes. The game's jingles take
// a little over half their 16-bit size, and a block unpacks in microseconds,
// so a voice unpacks as it plays.
class PackedSamples {
public:
    static constexpr int kBlockFrames = 1024;

    PackedSamples() = default;
    // `interleaved` holds left and right samples in turn; an odd last sample is dropped.
    explicit PackedSamples(std::span<const std::int16_t> interleaved);

    int frames() const { return frames_; }
    int blocks() const { return static_cast<int>(blockStarts_.size()); }
    // The frames of block `index`; all but the last hold kBlockFrames.
    int blockFrames(int index) const;
    // Unpacks block `index` into `out`, room for 2 * kBlockFrames samples, interleaved.
    void unpack(int index, std::int16_t* out) const;
    // Every sample, as given.
    std::vector<std::int16_t> unpacked() const;
    std::size_t packedBytes() const { return bytes_.size() + blockStarts_.size() * sizeof(std::uint32_t); }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint32_t> blockStarts_;  // byte offsets into bytes_
    int frames_ = 0;
};

}  // namespace audio
