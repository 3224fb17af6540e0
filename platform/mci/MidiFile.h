#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace mci {

// A standard MIDI file read far enough to know how long it plays: the time of
// the last event of its longest track, through the file's tempo changes.
// The synthesiser's player reports its end late, so the device keeps time itself.
class MidiFile {
public:
    // Nothing when the bytes are not a playable MIDI file. A RIFF-wrapped file
    // (.rmi) is unwrapped to the MIDI data inside it.
    static std::optional<MidiFile> Parse(std::vector<std::uint8_t> bytes);

    // The plain MIDI data, for the synthesiser's player.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::int64_t durationMicroseconds() const { return durationMicroseconds_; }

private:
    MidiFile(std::vector<std::uint8_t> bytes, std::int64_t duration)
        : bytes_(std::move(bytes)), durationMicroseconds_(duration)
    {
    }

    std::vector<std::uint8_t> bytes_;
    std::int64_t durationMicroseconds_;
};

}  // namespace mci
