#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

namespace {

using Keys = std::vector<std::size_t>;

Keys KeysOf(const synth::SongNotes::Struck& struck)
{
    Keys keys;
    for (std::size_t k = 0; k < struck.keys.size(); ++k) {
        if (struck.keys.test(k)) keys.push_back(k);
    }
    return keys;
}

const Bytes kGsReset = MidiEvent(0, {0xf0, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7f, 0x00, 0x41, 0xf7});
const Bytes kMasterVolume = MidiEvent(0, {0xf0, 7, 0x7f, 0x7f, 0x04, 0x01, 0x00, 0x60, 0xf7});

// A melody on channel 0 changed to program 19 at tick 48 by another track,
// and a kick on the drum channel.
Bytes TwoTracks(const Bytes& firstEventOfConductor)
{
    return MidiFileBytes(1, 96, {
        MidiTrack({firstEventOfConductor, MidiEvent(48, {0xc0, 19}), kEnd}),
        MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(96, {0x90, 67, 40}), MidiEvent(0, {0x99, 36, 110}),
                   MidiEvent(48, {0x80, 67, 0}), kEnd}),
    });
}

// A note counts for every program its channel is changed to, and for program
// 0 only if it comes before the channel's first change; the drum channel's
// notes count for drum kits. A message that may retune keys or make drum
// parts leaves every key of the song's programs in.
TEST(MidiFile, knowsTheNotesEachProgramStrikes)
{
    const auto song = synth::MidiFile::Parse(TwoTracks(MidiEvent(0, {0xff, 0x01, 1, 'x'})));
    ASSERT_TRUE(song);
    const synth::SongNotes& notes = song->notes();
    EXPECT_EQ(KeysOf(notes.melodic(0)), Keys{60});
    EXPECT_EQ(KeysOf(notes.melodic(19)), (Keys{60, 67}));
    EXPECT_TRUE(notes.melodic(19).velocities.test(40) && notes.melodic(19).velocities.test(100));
    EXPECT_FALSE(notes.melodic(19).velocities.test(110));
    EXPECT_EQ(KeysOf(notes.drums(0)), Keys{36});
    EXPECT_FALSE(notes.drums(19).any());
    EXPECT_FALSE(notes.melodic(1).any());

    const auto reset = synth::MidiFile::Parse(TwoTracks(kGsReset));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->notes(), notes) << "a reset before any program change changes nothing";

    const auto volume = synth::MidiFile::Parse(TwoTracks(kMasterVolume));
    ASSERT_TRUE(volume);
    const synth::SongNotes every = synth::SongNotes::Every();
    for (const std::size_t p : {0, 19}) {
        EXPECT_EQ(volume->notes().melodic(p), every.melodic(p)) << p;
        EXPECT_EQ(volume->notes().drums(p), every.drums(p)) << p;
    }
    EXPECT_FALSE(volume->notes().melodic(1).any());
    EXPECT_TRUE(volume->notes().covers(notes));
}

}  // namespace
