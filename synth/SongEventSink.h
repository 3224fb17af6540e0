#pragma once

#include <cstdint>
#include <span>

namespace synth {

// Where the sequencer sends a song's events as their time comes: the
// synthesiser, or a recorder in the tests.
class SongEventSink {
public:
    virtual ~SongEventSink() = default;
    // A channel message with its status byte (kind and channel) and its one
    // or two data bytes; the second is 0 for a message of one.
    virtual void channelMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) = 0;
    // A system-exclusive message without its 0xF0 and final 0xF7.
    virtual void systemExclusive(std::span<const std::uint8_t> message) = 0;
};

}  // namespace synth
