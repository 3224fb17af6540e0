/*
 * Builds small MIDI files in memory, each a short song with one thing wrong, and pairs each with a
 * name that a test can print when the parser accepts it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/FakeMusicSong.h"

namespace testsupport {

// Files that look like MIDI files but break the standard, and a song of no
// notes, which would play as silence.
inline std::vector<std::pair<std::string, Bytes>> RefusedSongs()
{
    const Bytes note = MidiEvent(0, {0x90, 60, 100});
    const Bytes end = MidiEvent(10, {0xff, 0x2f, 0});
    const Bytes track = MidiTrack({note, end});
    Bytes shortHeader = MidiFileBytes(0, 96, {track});
    // Byte 7 is the low byte of the header's length. Byte 13, the last of its six data bytes, goes
    // too, so the track still begins where the length says.
    shortHeader[7] = 5;
    shortHeader.erase(shortHeader.begin() + 13);
    // A time code's high byte is the negated frame rate: 0xe928 gives 23.
    return {
        {"tempo-length-0.mid", MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {0xff, 0x51, 0}), note, end})})},
        {"tempo-length-2.mid", MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {0xff, 0x51, 2, 1, 2}), note, end})})},
        {"running-status-after-meta.mid",
         MidiFileBytes(0, 96, {MidiTrack({note, MidiEvent(0, {0xff, 0x01, 1, 'x'}), MidiEvent(5, {62, 100}), end})})},
        {"no-notes.mid", MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {0xc0, 1}), end})})},
        {"header-length-5.mid", shortHeader},
        {"time-code-at-23-frames.mid", MidiFileBytes(0, 0xe928, {track})},
        {"time-code-of-0-ticks.mid", MidiFileBytes(0, 0xe700, {track})},
        {"format-3.mid", MidiFileBytes(3, 96, {track})},
    };
}

}  // namespace testsupport
