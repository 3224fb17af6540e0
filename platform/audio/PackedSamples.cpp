#include "platform/audio/PackedSamples.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace audio {
namespace {

// A block's channel starts with one byte: how it is stored, and the Rice parameter.
constexpr int kModeShift = 5;
constexpr std::uint32_t kRiceMask = (1u << kModeShift) - 1;
constexpr int kMaxOrder = 3;
// Stored as they are, in 17 bits: the right channel less the left needs them all.
constexpr int kVerbatim = kMaxOrder + 1;
constexpr int kVerbatimBits = 17;
constexpr int kMaxRice = 24;
// Zero bytes after the last block, which the reader may look at but never uses.
constexpr std::size_t kReadAhead = 8;

using Channel = std::array<std::int32_t, PackedSamples::kBlockFrames>;

std::int32_t Predicted(const std::int32_t* x, int i, int order)
{
    switch (std::min(order, i)) {
    case 1: return x[i - 1];
    case 2: return 2 * x[i - 1] - x[i - 2];
    case 3: return 3 * x[i - 1] - 3 * x[i - 2] + x[i - 3];
    default: return 0;
    }
}

std::uint32_t ZigZag(std::int32_t value)
{
    return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
}

std::int32_t UnZigZag(std::uint32_t value)
{
    return static_cast<std::int32_t>(value >> 1) ^ -static_cast<std::int32_t>(value & 1);
}

// Bits, first to last, into bytes, highest bit first; room for one block.
class BitWriter {
public:
    // `bits` is at most 32.
    void put(std::uint32_t value, int bits)
    {
        if (bits == 0) return;
        pending_ = (pending_ << bits) | (value & LowBits(bits));
        count_ += bits;
        if (count_ >= 32) {
            count_ -= 32;
            store(static_cast<std::uint32_t>(pending_ >> count_), 4);
        }
    }
    void putRice(std::uint32_t value, int k)
    {
        std::uint32_t zeros = value >> k;
        if (static_cast<int>(zeros) + 1 + k <= 32) {
            // The usual case in one go: the zeros, the one, the low bits.
            put((1u << k) | (value & static_cast<std::uint32_t>(LowBits(k))), static_cast<int>(zeros) + 1 + k);
            return;
        }
        for (; zeros >= 32; zeros -= 32) put(0, 32);
        put(1, static_cast<int>(zeros) + 1);
        put(value, k);
    }
    // Pads to a whole byte and appends what was written to `bytes`.
    void appendTo(std::vector<std::uint8_t>& bytes)
    {
        if (count_ % 8 != 0) put(0, 8 - count_ % 8);
        store(static_cast<std::uint32_t>(pending_ << (32 - count_)), count_ / 8);
        bytes.insert(bytes.end(), block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(size_));
    }

private:
    static std::uint64_t LowBits(int bits) { return (std::uint64_t{1} << bits) - 1; }
    // The highest `count` bytes of `word`.
    void store(std::uint32_t word, int count)
    {
        for (int i = 0; i < count; ++i) block_[size_++] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
    }

    // Two channels of a block at most, each its header and kVerbatimBits a sample.
    std::array<std::uint8_t, 2 * (1 + (PackedSamples::kBlockFrames * kVerbatimBits + 7) / 8) + 8> block_{};
    std::size_t size_ = 0;
    std::uint64_t pending_ = 0;
    int count_ = 0;
};

// Reads what BitWriter wrote; may look up to kReadAhead bytes past the last bit.
class BitReader {
public:
    explicit BitReader(const std::uint8_t* bytes) : bytes_(bytes) {}
    // `bits` is at most 32.
    std::uint32_t get(int bits)
    {
        if (bits == 0) return 0;
        if (count_ < bits) refill();
        count_ -= bits;
        return static_cast<std::uint32_t>((buffered_ >> count_) & ((std::uint64_t{1} << bits) - 1));
    }
    std::uint32_t getRice(int k)
    {
        std::uint32_t zeros = 0;
        while (get(1) == 0) ++zeros;
        return (zeros << k) | get(k);
    }

private:
    void refill()
    {
        for (; count_ <= 56; count_ += 8) buffered_ = (buffered_ << 8) | bytes_[next_++];
    }
    const std::uint8_t* bytes_;
    std::size_t next_ = 0;
    std::uint64_t buffered_ = 0;
    int count_ = 0;
};

std::uint64_t RiceBits(const std::uint32_t* values, int count, int k)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < count; ++i) bits += (values[i] >> k) + 1 + static_cast<std::uint64_t>(k);
    return bits;
}

// What the predictor of `order` misses at sample `i`, zigzagged.
std::uint32_t Residual(const std::int32_t* x, int i, int order)
{
    return ZigZag(x[i] - Predicted(x, i, order));
}

void Residuals(const std::int32_t* x, int count, int order, std::uint32_t* out)
{
    const int warmUp = std::min(count, order);
    for (int i = 0; i < warmUp; ++i) out[i] = Residual(x, i, order);
    switch (order) {
    case 0:
        for (int i = warmUp; i < count; ++i) out[i] = ZigZag(x[i]);
        break;
    case 1:
        for (int i = warmUp; i < count; ++i) out[i] = ZigZag(x[i] - x[i - 1]);
        break;
    case 2:
        for (int i = warmUp; i < count; ++i) out[i] = ZigZag(x[i] - 2 * x[i - 1] + x[i - 2]);
        break;
    default:
        for (int i = warmUp; i < count; ++i) out[i] = ZigZag(x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3]);
    }
}

// The predictor that misses least over the `count` samples, and the sum of its misses.
std::pair<int, std::uint64_t> BestOrder(const std::int32_t* x, int count)
{
    std::array<std::uint64_t, kMaxOrder + 1> sums{};
    for (int i = 0; i < std::min(count, kMaxOrder); ++i)
        for (int order = 0; order <= kMaxOrder; ++order) sums[order] += Residual(x, i, order);
    for (int i = kMaxOrder; i < count; ++i) {
        const std::int32_t a = x[i - 1];
        const std::int32_t b = x[i - 2];
        const std::int32_t c = x[i - 3];
        sums[0] += ZigZag(x[i]);
        sums[1] += ZigZag(x[i] - a);
        sums[2] += ZigZag(x[i] - 2 * a + b);
        sums[3] += ZigZag(x[i] - 3 * a + 3 * b - c);
    }
    const auto best = std::min_element(sums.begin(), sums.end());
    return {static_cast<int>(best - sums.begin()), *best};
}

// Stores `count` samples of one channel in the cheapest of the predictors, or as they are.
void PackChannel(BitWriter& out, const std::int32_t* x, int count)
{
    const auto [order, sum] = BestOrder(x, count);
    std::array<std::uint32_t, PackedSamples::kBlockFrames> residuals{};
    Residuals(x, count, order, residuals.data());
    const int estimate = std::bit_width(sum / static_cast<std::uint64_t>(std::max(count, 1)));
    int k = 0;
    std::uint64_t bits = UINT64_MAX;
    for (int candidate = std::max(estimate - 2, 0); candidate <= std::min(estimate, kMaxRice); ++candidate) {
        const std::uint64_t cost = RiceBits(residuals.data(), count, candidate);
        if (cost < bits) {
            bits = cost;
            k = candidate;
        }
    }
    if (bits >= static_cast<std::uint64_t>(count) * kVerbatimBits) {
        out.put(kVerbatim << kModeShift, 8);
        for (int i = 0; i < count; ++i) out.put(static_cast<std::uint32_t>(x[i]), kVerbatimBits);
        return;
    }
    out.put(static_cast<std::uint32_t>(order << kModeShift) | static_cast<std::uint32_t>(k), 8);
    for (int i = 0; i < count; ++i) out.putRice(residuals[i], k);
}

void UnpackChannel(BitReader& in, std::int32_t* x, int count)
{
    const std::uint32_t header = in.get(8);
    const int mode = static_cast<int>(header >> kModeShift);
    if (mode == kVerbatim) {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t stored = in.get(kVerbatimBits);
            x[i] = static_cast<std::int32_t>(stored << (32 - kVerbatimBits)) >> (32 - kVerbatimBits);
        }
        return;
    }
    const int k = static_cast<int>(header & kRiceMask);
    for (int i = 0; i < count; ++i) x[i] = Predicted(x, i, mode) + UnZigZag(in.getRice(k));
}

}  // namespace

PackedSamples::PackedSamples(std::span<const std::int16_t> interleaved)
    : frames_(static_cast<int>(interleaved.size() / 2))
{
    bytes_.reserve(interleaved.size());  // a sample packs into about a byte
    Channel left{};
    Channel side{};
    for (int first = 0; first < frames_; first += kBlockFrames) {
        BitWriter out;
        const int count = std::min(kBlockFrames, frames_ - first);
        for (int i = 0; i < count; ++i) {
            left[i] = interleaved[2 * static_cast<std::size_t>(first + i)];
            side[i] = interleaved[2 * static_cast<std::size_t>(first + i) + 1] - left[i];
        }
        blockStarts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
        PackChannel(out, left.data(), count);
        PackChannel(out, side.data(), count);
        out.appendTo(bytes_);
    }
    bytes_.resize(bytes_.size() + kReadAhead, 0);
    bytes_.shrink_to_fit();
}

int PackedSamples::blockFrames(int index) const
{
    return std::min(kBlockFrames, frames_ - index * kBlockFrames);
}

void PackedSamples::unpack(int index, std::int16_t* out) const
{
    const int count = blockFrames(index);
    BitReader in(bytes_.data() + blockStarts_[static_cast<std::size_t>(index)]);
    Channel left{};
    Channel side{};
    UnpackChannel(in, left.data(), count);
    UnpackChannel(in, side.data(), count);
    for (int i = 0; i < count; ++i) {
        out[2 * i] = static_cast<std::int16_t>(left[i]);
        out[2 * i + 1] = static_cast<std::int16_t>(left[i] + side[i]);
    }
}

std::vector<std::int16_t> PackedSamples::unpacked() const
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames_) * 2);
    for (int block = 0; block < blocks(); ++block)
        unpack(block, samples.data() + static_cast<std::size_t>(block) * kBlockFrames * 2);
    return samples;
}

}  // namespace audio
