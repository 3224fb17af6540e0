#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "synth/MidiFile.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/RefusedSongs.h"

namespace {

using testsupport::Bytes;
using testsupport::MidiEvent;
using testsupport::MidiFileBytes;
using testsupport::MidiTrack;

const Bytes kEnd = MidiEvent(0, {0xff, 0x2f, 0});

// Running status, system-exclusive and meta events of any track are stepped
// over, and the player is given the file as it is.
TEST(MidiFile, acceptsWellFormedSongsUnchanged)
{
    const Bytes conductor = MidiTrack({
        MidiEvent(0, {0xff, 0x03, 2, 'h', 'i'}),
        MidiEvent(1000, {0xff, 0x51, 3, 0x0f, 0x42, 0x40}),
        MidiEvent(0, {0xff, 0x2f, 0}),
    });
    const Bytes notes = MidiTrack({
        MidiEvent(0, {0xf0, 3, 0x7e, 0x7f, 0xf7}),
        MidiEvent(0, {0x90, 60, 100}),
        MidiEvent(500, {60, 0}),  // running status: the note off as note on at velocity 0
        MidiEvent(1000, {0xc0, 5}),
        MidiEvent(500, {0xff, 0x2f, 0}),
    });
    for (const Bytes& bytes : {testsupport::ShortSong(), MidiFileBytes(1, 1000, {conductor, notes})}) {
        const auto song = synth::MidiFile::Parse(bytes);
        ASSERT_TRUE(song);
        EXPECT_EQ(song->bytes(), bytes);
    }
}

TEST(MidiFile, unwrapsARiffMidiFile)
{
    const Bytes midi = testsupport::ShortSong();
    Bytes riff{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'};
    for (int shift = 0; shift < 32; shift += 8) riff.push_back(static_cast<std::uint8_t>(midi.size() >> shift));
    riff.insert(riff.end(), midi.begin(), midi.end());
    const auto song = synth::MidiFile::Parse(riff);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->bytes(), midi);
}

TEST(MidiFile, refusesWhatThePlayerCouldNotPlay)
{
    Bytes truncated = testsupport::ShortSong();
    truncated.resize(truncated.size() - 3);
    Bytes missingTrack = testsupport::ShortSong();
    missingTrack[11] = 2;
    const Bytes timeCode = MidiFileBytes(0, 0xe728, {MidiTrack({kEnd})});
    const Bytes noStatus = MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {60, 100}), kEnd})});
    const Bytes longQuantity = MidiFileBytes(0, 96, {MidiTrack({Bytes{0xff, 0xff, 0xff, 0xff, 0x7f, 0x90, 1, 1}})});

    const Bytes cases[] = {{}, {'h', 'e', 'l', 'l', 'o'}, truncated, missingTrack, timeCode, noStatus, longQuantity,
                           {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}};
    for (const Bytes& bytes : cases) EXPECT_FALSE(synth::MidiFile::Parse(bytes)) << "case of " << bytes.size() << " bytes";
}

TEST(MidiFile, readsTheDefaultTuneWhenItIsPresent)
{
    const std::string path = std::string(SORATOPI_SOURCE_DIR) + "/data/hoshizora_xmas.mid";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no default tune in data/ yet";
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(synth::MidiFile::Parse(bytes));
}

}  // namespace

namespace {

// The files the synthesiser's player refuses, and those it would play as
// silence or with the sound stalled, fail as songs that cannot be played.
TEST(MidiFile, refusesSongsThePlayerRefusesOrCannotPlaySmoothly)
{
    for (const auto& [name, bytes] : testsupport::RefusedSongs()) EXPECT_FALSE(synth::MidiFile::Parse(bytes)) << name;
}

// The limits stop at what the player takes: 128 tracks, and a song's usual
// set-up of a few hundred events at its first tick.
TEST(MidiFile, acceptsSongsAtTheLimitsThePlayerTakes)
{
    const Bytes track = MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(10, {0xff, 0x2f, 0})});
    Bytes manyTracks = MidiFileBytes(1, 96, {});
    manyTracks[11] = 128;
    for (int i = 0; i < 128; ++i) manyTracks.insert(manyTracks.end(), track.begin(), track.end());
    Bytes setUp = MidiTrack({});
    for (int channel = 0; channel < 16; ++channel) {
        for (const Bytes& event : {MidiEvent(0, {0xf0, 3, 0x7e, 0x7f, 0xf7}),
                                   MidiEvent(0, {static_cast<std::uint8_t>(0xb0 | channel), 7, 100}),
                                   MidiEvent(0, {static_cast<std::uint8_t>(0xc0 | channel), 1}),
                                   MidiEvent(0, {static_cast<std::uint8_t>(0x90 | channel), 60, 90})})
            setUp.insert(setUp.end(), event.begin(), event.end());
    }
    const Bytes end = MidiEvent(10, {0xff, 0x2f, 0});
    setUp.insert(setUp.end(), end.begin(), end.end());
    const std::size_t length = setUp.size() - 8;
    for (int i = 0; i < 4; ++i) setUp[4 + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));

    EXPECT_TRUE(synth::MidiFile::Parse(manyTracks));
    EXPECT_TRUE(synth::MidiFile::Parse(MidiFileBytes(0, 96, {setUp})));
}

}  // namespace
