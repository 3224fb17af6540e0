#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace mci {

// A standard MIDI file whose every track has been walked to its end, so the
// synthesiser's player is only ever given a well-formed song. How long the
// song lasts is the player's own business.
class MidiFile {
public:
    // Nothing when the bytes are not a playable MIDI file: one the player
    // would refuse or play as silence, or one whose events crowd a single
    // tick so that the sound would stall. A RIFF-wrapped file (.rmi) is
    // unwrapped to the MIDI data inside it.
    static std::optional<MidiFile> Parse(std::vector<std::uint8_t> bytes);

    // The plain MIDI data, for the synthesiser's player.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    explicit MidiFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::vector<std::uint8_t> bytes_;
};

}  // namespace mci
