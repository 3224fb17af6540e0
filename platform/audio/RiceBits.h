#pragma once

#include <cstddef>
#include <cstdint>

namespace audio {

// Bits written first to last into a caller's buffer, highest bit of each byte
// first, with Rice codes: a value's high part (value >> k) in zeros ended by
// a one, then its k low bits.
class BitWriter {
public:
    // `bytes` must have room for everything written, plus 4.
    explicit BitWriter(std::uint8_t* bytes) : bytes_(bytes) {}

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

    // Pads to a whole byte; returns how many bytes were written.
    std::size_t finish()
    {
        if (count_ % 8 != 0) put(0, 8 - count_ % 8);
        store(static_cast<std::uint32_t>(pending_ << (32 - count_)), count_ / 8);
        count_ = 0;
        return size_;
    }

private:
    static std::uint64_t LowBits(int bits) { return (std::uint64_t{1} << bits) - 1; }

    // The highest `count` bytes of `word`.
    void store(std::uint32_t word, int count)
    {
        for (int i = 0; i < count; ++i) bytes_[size_++] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
    }

    std::uint8_t* bytes_;
    std::size_t size_ = 0;
    std::uint64_t pending_ = 0;
    int count_ = 0;
};

// Reads what a BitWriter wrote. It looks up to 8 bytes past the last bit it
// returns, so the buffer must go on that far.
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

}  // namespace audio
