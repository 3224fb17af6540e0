#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/FakeMusicSong.h"

namespace testsupport {

// Songs that look like MIDI files but cannot be played: the synthesiser's
// player refuses the first six, the last would play silence or stall the sound.
inline std::vector<std::pair<std::string, Bytes>> RefusedSongs()
{
    const Bytes note = MidiEvent(0, {0x90, 60, 100});
    const Bytes end = MidiEvent(10, {0xff, 0x2f, 0});
    const Bytes track = MidiTrack({note, end});
    Bytes longHeader = MidiFileBytes(0, 96, {track});
    longHeader[7] = 8;
    longHeader.insert(longHeader.begin() + 14, {0, 0});
    Bytes unknownFirst = MidiFileBytes(0, 96, {});
    unknownFirst[11] = 1;
    const Bytes junk{'J', 'U', 'N', 'K', 0, 0, 0, 2, 1, 2};
    unknownFirst.insert(unknownFirst.end(), junk.begin(), junk.end());
    unknownFirst.insert(unknownFirst.end(), track.begin(), track.end());
    Bytes manyTracks = MidiFileBytes(1, 96, {});
    manyTracks[10] = 0;
    manyTracks[11] = 200;
    for (int i = 0; i < 200; ++i) manyTracks.insert(manyTracks.end(), track.begin(), track.end());
    Bytes flood;
    for (int i = 0; i < 10'000; ++i) {
        const Bytes sysex = MidiEvent(0, {0xf0, 3, 0x7e, 0x7f, 0xf7});
        flood.insert(flood.end(), sysex.begin(), sysex.end());
    }
    flood.insert(flood.end(), note.begin(), note.end());
    flood.insert(flood.end(), end.begin(), end.end());
    Bytes floodTrack = MidiTrack({});
    floodTrack.insert(floodTrack.end(), flood.begin(), flood.end());
    for (int i = 0; i < 4; ++i) floodTrack[4 + i] = static_cast<std::uint8_t>(flood.size() >> (24 - 8 * i));
    return {
        {"header-length-8.mid", longHeader},
        {"tempo-length-0.mid", MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {0xff, 0x51, 0}), note, end})})},
        {"tempo-length-2.mid", MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {0xff, 0x51, 2, 1, 2}), note, end})})},
        {"unknown-chunk-first.mid", unknownFirst},
        {"200-tracks.mid", manyTracks},
        {"running-status-after-meta.mid",
         MidiFileBytes(0, 96, {MidiTrack({note, MidiEvent(0, {0xff, 0x01, 1, 'x'}), MidiEvent(5, {62, 100}), end})})},
        {"no-notes.mid", MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {0xc0, 1}), end})})},
        {"sysex-flood.mid", MidiFileBytes(0, 96, {floodTrack})},
    };
}

}  // namespace testsupport
