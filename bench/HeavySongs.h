#pragma once

#include <cstdint>
#include <string>

#include "tests/support/FakeMusicSong.h"

namespace bench_songs {

using testsupport::Bytes;

// Appends a track chunk holding `body` to `file`.
inline void AppendTrack(Bytes& file, const Bytes& body)
{
    const Bytes header = testsupport::MidiTrack({});
    file.insert(file.end(), header.begin(), header.begin() + 4);
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(body.size() >> shift));
    file.insert(file.end(), body.begin(), body.end());
}

inline void Append(Bytes& body, const Bytes& event) { body.insert(body.end(), event.begin(), event.end()); }

// The heaviest valid song of about `bytes` bytes: 128 tracks of notes one
// tick apart in running status, three bytes an event, at the finest division
// and the fastest tempo, so the sequencer meets more events than it can send
// from the first step to the last.
inline Bytes DenseSong(std::size_t bytes)
{
    constexpr int kTracks = 128;
    Bytes file = testsupport::MidiFileBytes(1, 0x7fff, {});
    file[11] = kTracks;
    const std::size_t eventsPerTrack = bytes / kTracks / 3;
    for (int track = 0; track < kTracks; ++track) {
        const auto channel = static_cast<std::uint8_t>(track % 16);
        Bytes body = testsupport::MidiEvent(0, {0xff, 0x51, 3, 0, 0, 1});
        Append(body, testsupport::MidiEvent(0, {static_cast<std::uint8_t>(0xc0 | channel), static_cast<std::uint8_t>(track)}));
        Append(body, testsupport::MidiEvent(0, {static_cast<std::uint8_t>(0x90 | channel), 60, 100}));
        for (std::size_t i = 0; i < eventsPerTrack; ++i) {
            const auto key = static_cast<std::uint8_t>(36 + (i / 2 + track) % 60);
            Append(body, testsupport::MidiEvent(1, {key, static_cast<std::uint8_t>(i % 2 ? 0 : 100)}));
        }
        Append(body, testsupport::MidiEvent(0, {0xff, 0x2f, 0}));
        AppendTrack(file, body);
    }
    return file;
}

// A song of about `bytes` bytes whose first tick holds `events` controller
// changes over the sixteen channels, in a track before the song's notes: a
// piano's notes one tick apart, the first of them at the first tick, after
// the flood. One instrument, so that what the song takes to sound is the
// flood's, not the loading of a whole font.
inline Bytes FloodAtFirstTick(std::size_t bytes, int events)
{
    Bytes flood;
    for (int i = 0; i < events; ++i) {
        const auto channel = static_cast<std::uint8_t>(i % 16);
        Append(flood, testsupport::MidiEvent(0, {static_cast<std::uint8_t>(0xb0 | channel), static_cast<std::uint8_t>(i % 2 ? 7 : 10),
                                                static_cast<std::uint8_t>(64 + i % 40)}));
    }
    Append(flood, testsupport::MidiEvent(0, {0xff, 0x2f, 0}));
    Bytes notes;
    for (std::size_t i = 0; notes.size() + flood.size() < bytes; ++i)
        Append(notes, testsupport::MidiEvent(i == 0 ? 0 : 1, {0x90, static_cast<std::uint8_t>(40 + i % 40), static_cast<std::uint8_t>(i % 2 ? 0 : 90)}));
    Append(notes, testsupport::MidiEvent(0, {0xff, 0x2f, 0}));
    Bytes file = testsupport::MidiFileBytes(1, 96, {});
    file[11] = 2;
    AppendTrack(file, flood);
    AppendTrack(file, notes);
    return file;
}

// The costliest message a song can send, a General MIDI reset, `count` times
// one tick apart, all due within the song's first step.
inline Bytes ResetFlood(int count)
{
    Bytes body = testsupport::MidiEvent(0, {0xff, 0x51, 3, 0, 0, 1});
    Append(body, testsupport::MidiEvent(0, {0x90, 60, 100}));
    for (int i = 0; i < count; ++i) Append(body, testsupport::MidiEvent(1, {0xf0, 5, 0x7e, 0x7f, 0x09, 0x01, 0xf7}));
    Append(body, testsupport::MidiEvent(0, {0xff, 0x2f, 0}));
    Bytes file = testsupport::MidiFileBytes(0, 0x7fff, {});
    file[11] = 1;
    AppendTrack(file, body);
    return file;
}

}  // namespace bench_songs
