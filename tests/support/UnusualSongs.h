/*
 * Builds valid but rare MIDI files in memory, mostly by making a plain file and then patching its
 * header bytes or splicing chunks in at fixed offsets. Those offsets rest on the standard layout:
 * a 14-byte header, then chunks of a four-letter kind, a four-byte length and a body. The
 * conducted song is also the base of two other cases, so changing its notes changes those too.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/FakeMusicSong.h"

namespace testsupport {

// A track chunk around events given as one run of bytes.
inline Bytes TrackOfBytes(const Bytes& body)
{
    Bytes track{'M', 'T', 'r', 'k'};
    // The length goes out most significant byte first, the cast keeping the low eight bits of each
    // shift: 60,008 bytes become 0, 0, 234, 104.
    for (int shift = 24; shift >= 0; shift -= 8) track.push_back(static_cast<std::uint8_t>(body.size() >> shift));
    track.insert(track.end(), body.begin(), body.end());
    return track;
}

// Format 1 at 480 ticks a quarter: the conductor's track slows the tempo
// from 120 to 80 a minute at the second beat; the notes' track plays two
// channels, the note offs in running status.
inline Bytes ConductedSong()
{
    // The first beat lasts 0.5 s and later ones 0.75 s, so the notes at ticks 0, 480 and 960 start
    // at 0, 0.5 and 1.25 s, and the last ends at 2 s.
    return MidiFileBytes(1, 480, {
        MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0x07, 0xa1, 0x20}), MidiEvent(480, {0xff, 0x51, 3, 0x0b, 0x71, 0xb0}),
                   MidiEvent(0, {0xff, 0x2f, 0})}),
        MidiTrack({MidiEvent(0, {0xc1, 24}), MidiEvent(0, {0x90, 60, 110}), MidiEvent(240, {60, 0}),
                   MidiEvent(240, {0x91, 64, 100}), MidiEvent(0, {67, 90}), MidiEvent(480, {64, 0}), MidiEvent(0, {67, 0}),
                   MidiEvent(0, {0x90, 72, 100}), MidiEvent(480, {0x80, 72, 0}), MidiEvent(0, {0xff, 0x2f, 0})}),
    });
}

// A chunk of a kind no reader knows between the two tracks.
inline Bytes UnknownChunkBetweenTracks()
{
    const Bytes junk{'X', 'F', 'I', 'H', 0, 0, 0, 3, 1, 2, 3};
    Bytes song = ConductedSong();
    // Bytes 18 to 21 hold the first track's length, after the 14-byte header and the letters MTrk.
    // A length of 19 puts the second track at 41.
    const std::size_t conductorLength = std::size_t{song[18]} << 24 | song[19] << 16 | song[20] << 8 | song[21];
    const std::size_t secondTrack = 14 + 8 + conductorLength;
    song.insert(song.begin() + secondTrack, junk.begin(), junk.end());
    return song;
}

// 64 tracks each setting 40 controllers at the first tick, 2,560 events in
// all, then a chord on the last tracks' channels.
inline Bytes LargeSetUp()
{
    Bytes file = MidiFileBytes(1, 96, {});
    // The tracks are appended by hand below, so the header's track count has to be set by hand as
    // well.
    file[11] = 64;
    for (int track = 0; track < 64; ++track) {
        // Channel 9 is the drum channel in General MIDI, so tracks 9, 25, 41 and 57 use channel 0
        // instead.
        const auto channel = static_cast<std::uint8_t>(track % 16 == 9 ? 0 : track % 16);
        Bytes body;
        for (int i = 0; i < 40; ++i) {
            const Bytes set = MidiEvent(0, {static_cast<std::uint8_t>(0xb0 | channel), static_cast<std::uint8_t>(i % 2 ? 7 : 10),
                                            static_cast<std::uint8_t>(i % 2 ? 100 : 64)});
            body.insert(body.end(), set.begin(), set.end());
        }
        // Tracks 60 to 63 fall on channels 12 to 15 and strike keys 52, 56, 60 and 64 together.
        if (track >= 60) {
            const Bytes note = MidiEvent(0, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(52 + 4 * (track - 60)), 100});
            const Bytes off = MidiEvent(192, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(52 + 4 * (track - 60)), 0});
            body.insert(body.end(), note.begin(), note.end());
            body.insert(body.end(), off.begin(), off.end());
        }
        const Bytes end = MidiEvent(0, {0xff, 0x2f, 0});
        body.insert(body.end(), end.begin(), end.end());
        const Bytes chunk = TrackOfBytes(body);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// Valid songs that strict players refuse: the standard's rarer corners.
inline std::vector<std::pair<std::string, Bytes>> UnusualSongs()
{
    const Bytes note = MidiEvent(0, {0x90, 60, 100});
    const Bytes end = MidiEvent(10, {0xff, 0x2f, 0});
    const Bytes track = MidiTrack({note, end});
    Bytes longHeader = MidiFileBytes(0, 96, {track});
    // The declared length and the two extra bytes must agree, or a reader would look for the first
    // track in the wrong place.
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
    // Each message takes six bytes and no time, so the note still falls at tick 0, behind 10,000
    // events.
    Bytes flood;
    for (int i = 0; i < 10'000; ++i) {
        const Bytes sysex = MidiEvent(0, {0xf0, 3, 0x7e, 0x7f, 0xf7});
        flood.insert(flood.end(), sysex.begin(), sysex.end());
    }
    flood.insert(flood.end(), note.begin(), note.end());
    flood.insert(flood.end(), end.begin(), end.end());
    Bytes riff{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'};
    const Bytes inside = ConductedSong();
    // RIFF lengths run least significant byte first, the reverse of those in MIDI chunks.
    for (int shift = 0; shift < 32; shift += 8) riff.push_back(static_cast<std::uint8_t>(inside.size() >> shift));
    riff.insert(riff.end(), inside.begin(), inside.end());
    // MidiFileTest picks the header and unknown-chunk cases by name, so a renamed one would
    // silently drop out of that test. In the time codes, 0xe728 is 25 frames of 40 ticks, 1,000
    // ticks a second; 0xe350 has 29 in its high byte, which stands for 29.97 frames.
    return {
        {"header-length-8.mid", longHeader},
        {"unknown-chunk-first.mid", unknownFirst},
        {"unknown-chunk-between.mid", UnknownChunkBetweenTracks()},
        {"200-tracks.mid", manyTracks},
        {"time-code-25x40.mid", MidiFileBytes(0, 0xe728, {track})},
        {"time-code-29.97x80.mid", MidiFileBytes(0, 0xe350, {track})},
        {"format-2.mid", MidiFileBytes(2, 96, {track, track})},
        {"riff.rmi", riff},
        {"sysex-flood.mid", MidiFileBytes(0, 96, {TrackOfBytes(flood)})},
        {"64-tracks-of-40-controllers.mid", LargeSetUp()},
    };
}

}  // namespace testsupport
