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

    // A song timed by time code counts `ticks` ticks in `seconds` seconds,
    // whatever its tempo events say.
    struct TimeCode {
        std::uint32_t ticks;
        std::uint32_t seconds;
    };
    // How the song's ticks pass: a share of a quarter note, or time code.
    struct Timing {
        std::uint32_t ticksPerQuarter;  // 0 for time code
        std::optional<TimeCode> timeCode;
    };

    // Nothing when the bytes are not a MIDI file, are broken, or hold no
    // note, which would play as silence. A RIFF-wrapped file (.rmi) is
    // unwrapped to the MIDI data inside it.
    static std::optional<MidiFile> Parse(std::vector<std::uint8_t> bytes);

    // The plain MIDI data.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // The tracks in the file's order, each up to its end-of-track event.
    const std::vector<Track>& tracks() const { return tracks_; }
    const Timing& timing() const { return timing_; }
    // Format 2: each track is a song of its own, played one after another.
    bool sequential() const { return sequential_; }
    // The notes the song can strike, by program.
    const SongNotes& notes() const { return notes_; }

private:
    MidiFile(std::vector<std::uint8_t> bytes, std::vector<Track> tracks, bool sequential, Timing timing, SongNotes notes)
        : bytes_(std::move(bytes)), tracks_(std::move(tracks)), sequential_(sequential), timing_(timing), notes_(notes)
    {
    }

    std::vector<std::uint8_t> bytes_;
    std::vector<Track> tracks_;
    bool sequential_;
    Timing timing_;
    SongNotes notes_;
};

}  // namespace synth
