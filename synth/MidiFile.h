#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "synth/SongNotes.h"

namespace synth {

// A standard MIDI file whose every track has been walked to its end, so the
// sequencer that plays it only ever meets well-formed events.
class MidiFile {
public:
    // Where one track's events lie in bytes().
    struct Track {
        std::size_t offset;
        std::size_t length;
    };

    // Nothing when the bytes are not a playable MIDI file: one the player
    // would refuse or play as silence, or one whose events crowd a single
    // tick so that the sound would stall. A RIFF-wrapped file (.rmi) is
    // unwrapped to the MIDI data inside it.
    static std::optional<MidiFile> Parse(std::vector<std::uint8_t> bytes);

    // The plain MIDI data.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // The tracks in the file's order, each up to its end-of-track event.
    const std::vector<Track>& tracks() const { return tracks_; }
    // Ticks a quarter note.
    std::uint32_t division() const { return division_; }
    // The notes the song can strike, by program.
    const SongNotes& notes() const { return notes_; }

private:
    MidiFile(std::vector<std::uint8_t> bytes, std::vector<Track> tracks, std::uint32_t division, SongNotes notes)
        : bytes_(std::move(bytes)), tracks_(std::move(tracks)), division_(division), notes_(notes)
    {
    }

    std::vector<std::uint8_t> bytes_;
    std::vector<Track> tracks_;
    std::uint32_t division_;
    SongNotes notes_;
};

}  // namespace synth
