/*
 * Packs each block as two channels, choosing for each the predictor with the smallest misses and
 * then a Rice parameter, or plain 17-bit storage when coding would not be smaller. Unpacking runs
 * the same predictor over the samples already restored, so Predicted has to agree with the
 * formulas written out in Residuals and BestOrder. All of it is integer arithmetic, which makes
 * the round trip exact. Blocks start on whole bytes and share no state, so they can be unpacked in
 * any order.
 */
#include "platform/audio/PackedSamples.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "platform/audio/RiceBits.h"

namespace audio {
namespace {

// A block's channel starts with one byte: how it is stored, and the Rice parameter.
constexpr int kModeShift = 5;
// The low five bits of the header: order 2 with parameter 5 is stored as 69. kMaxRice must fit
// here, or it would spill into the mode.
constexpr std::uint32_t kRiceMask = (1u << kModeShift) - 1;
constexpr int kMaxOrder = 3;
// Stored as they are, in 17 bits: the right channel less the left needs them all.
constexpr int kVerbatim = kMaxOrder + 1;
constexpr int kVerbatimBits = 17;
constexpr int kMaxRice = 24;
// Zero bytes after the last block, which the reader may look at but never uses.
constexpr std::size_t kReadAhead = 8;
// Room for a block: two channels, each its header and at most kVerbatimBits a
// sample, and the writer's last word.
constexpr std::size_t kMaxBlockBytes = 2 * (1 + (PackedSamples::kBlockFrames * kVerbatimBits + 7) / 8) + 4;

using Channel = std::array<std::int32_t, PackedSamples::kBlockFrames>;

// The order is lowered to i for the first samples, so nothing before x[0] is read. After 10 and
// 13, order 2 predicts 16.
std::int32_t Predicted(const std::int32_t* x, int i, int order)
{
    switch (std::min(order, i)) {
    case 1: return x[i - 1];
    case 2: return 2 * x[i - 1] - x[i - 2];
    case 3: return 3 * x[i - 1] - 3 * x[i - 2] + x[i - 3];
    default: return 0;
    }
}

// Folds the sign into the lowest bit, so small misses of either sign become small codes: 0, -1, 1,
// -2 become 0, 1, 2, 3.
std::uint32_t ZigZag(std::int32_t value)
{
    return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
}

std::int32_t UnZigZag(std::uint32_t value)
{
    return static_cast<std::int32_t>(value >> 1) ^ -static_cast<std::int32_t>(value & 1);
}

// The exact size of the coded values without writing them: 20 with k = 3 takes two zeros, a one
// and three low bits, 6 in all.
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

// Gives the same values as calling Residual for each sample, but picks the order once, outside the
// loops. Only the warm-up samples, which have too few predecessors, need the lowered order.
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
    // The first minimum wins, so a tie goes to the lower order; silence gets order 0.
    const auto best = std::min_element(sums.begin(), sums.end());
    return {static_cast<int>(best - sums.begin()), *best};
}

// Stores `count` samples of one channel in the cheapest of the predictors, or as they are.
void PackChannel(BitWriter& out, const std::int32_t* x, int count)
{
    const auto [order, sum] = BestOrder(x, count);
    std::array<std::uint32_t, PackedSamples::kBlockFrames> residuals{};
    Residuals(x, count, order, residuals.data());
    // The bit width of the mean miss lies near the best parameter. A mean of 20 gives 5, so 3, 4
    // and 5 are tried; a mean of 0 tries only 0.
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
    // Also bounds the output: a full channel takes at most 2176 bytes after its header, which is
    // what kMaxBlockBytes allows for. Without this, noisy samples could overrun the block buffer.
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
            // Moves the 17-bit sign to the top and shifts it back down, so a stored 0x1FFFF
            // becomes -1 again.
            x[i] = static_cast<std::int32_t>(stored << (32 - kVerbatimBits)) >> (32 - kVerbatimBits);
        }
        return;
    }
    const int k = static_cast<int>(header & kRiceMask);
    // Must run in ascending order, because each prediction reads samples restored just before it.
    for (int i = 0; i < count; ++i) x[i] = Predicted(x, i, mode) + UnZigZag(in.getRice(k));
}

}  // namespace

PackedSamples::PackedSamples(std::span<const std::int16_t> interleaved)
    : frames_(static_cast<int>(interleaved.size() / 2))
{
    bytes_.reserve(interleaved.size());  // a sample packs into about a byte
    Channel left{};
    Channel side{};
    std::array<std::uint8_t, kMaxBlockBytes> block{};
    for (int first = 0; first < frames_; first += kBlockFrames) {
        BitWriter out(block.data());
        // The last block may be short: 2500 frames make blocks of 1024, 1024 and 452.
        const int count = std::min(kBlockFrames, frames_ - first);
        for (int i = 0; i < count; ++i) {
            left[i] = interleaved[2 * static_cast<std::size_t>(first + i)];
            side[i] = interleaved[2 * static_cast<std::size_t>(first + i) + 1] - left[i];
        }
        blockStarts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
        // Both channels share one bit stream, and the second may begin in the middle of a byte.
        // unpack has to read them in this same order.
        PackChannel(out, left.data(), count);
        PackChannel(out, side.data(), count);
        bytes_.insert(bytes_.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(out.finish()));
    }
    // Needed only once, at the very end: reading ahead from an earlier block lands in the bytes of
    // the next one.
    bytes_.resize(bytes_.size() + kReadAhead, 0);
    bytes_.shrink_to_fit();
}

int PackedSamples::blockFrames(int index) const
{
    return std::min(kBlockFrames, frames_ - index * kBlockFrames);
}

// The index is not checked; it must be from 0 to blocks() - 1. A short last block leaves the rest
// of `out` untouched.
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
