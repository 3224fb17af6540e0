#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "infrastructure/system/ByteOrder.h"

namespace synth {

// Reads a MIDI file's big-endian numbers and variable-length quantities.
// Reading past the end never happens: it yields zeros and marks the reader
// failed.
class MidiReader {
public:
    explicit MidiReader(std::span<const std::uint8_t> data, std::size_t at = 0) : data_(data), at_(at) {}

    bool atEnd() const { return at_ >= data_.size(); }
    bool failed() const { return failed_; }
    std::size_t position() const { return at_; }
    std::size_t left() const { return data_.size() - std::min(at_, data_.size()); }

    std::uint32_t byte()
    {
        if (atEnd()) {
            failed_ = true;
            return 0;
        }
        return data_[at_++];
    }
    std::uint32_t peek() const { return atEnd() ? 0 : data_[at_]; }
    std::uint32_t number(int bytes)
    {
        const auto part = take(static_cast<std::size_t>(bytes));
        return failed_ ? 0 : sys::ReadBigEndian(part, 0, bytes);
    }
    // At most four bytes, so at most 2^28 - 1.
    std::uint32_t varLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = byte();
            value = value << 7 | (b & 0x7f);
            if (!(b & 0x80)) return value;
        }
        failed_ = true;
        return 0;
    }
    bool tag(const char* name)
    {
        if (left() < 4 || std::memcmp(&data_[at_], name, 4) != 0) return false;
        at_ += 4;
        return true;
    }
    void skip(std::size_t count)
    {
        if (count > left()) failed_ = true;
        at_ += std::min(count, left());
    }
    std::span<const std::uint8_t> take(std::size_t count)
    {
        if (count > left()) {
            failed_ = true;
            count = left();
        }
        const auto part = data_.subspan(at_, count);
        at_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t at_;
    bool failed_ = false;
};

// How many data bytes follow a channel message's status byte.
inline int ChannelDataBytes(std::uint32_t status)
{
    const std::uint32_t kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

}  // namespace synth
