#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "synth/MidiFile.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/RefusedSongs.h"
#include "tests/support/UnusualSongs.h"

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
    const Bytes noStatus = MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {60, 100}), kEnd})});
    const Bytes longQuantity = MidiFileBytes(0, 96, {MidiTrack({Bytes{0xff, 0xff, 0xff, 0xff, 0x7f, 0x90, 1, 1}})});

    const Bytes cases[] = {{}, {'h', 'e', 'l', 'l', 'o'}, truncated, missingTrack, noStatus, longQuantity,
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

// Files that break the standard, and a song of no notes, fail as songs that
// cannot be played.
TEST(MidiFile, refusesBrokenFilesAndSongsOfNoNotes)
{
    for (const auto& [name, bytes] : testsupport::RefusedSongs()) EXPECT_FALSE(synth::MidiFile::Parse(bytes)) << name;
}

// Every song the standard allows is read, however rare its form: a longer
// header, chunks of unknown kinds, time code, format 2, many tracks, a
// flood of events at one tick.
TEST(MidiFile, acceptsEveryValidSongHoweverUnusual)
{
    for (const auto& [name, bytes] : testsupport::UnusualSongs()) EXPECT_TRUE(synth::MidiFile::Parse(bytes)) << name;
}

// What the header tells the sequencer: the tick's measure and whether the
// tracks play together or one after another.
TEST(MidiFile, readsTheTimingAndTheFormatFromTheHeader)
{
    const Bytes track = MidiTrack({MidiEvent(0, {0x90, 60, 100}), kEnd});
    const struct {
        const char* what;
        Bytes song;
        std::uint32_t ticksPerQuarter;
        std::uint32_t timeCodeTicks;  // in timeCodeSeconds; 0 for none
        std::uint32_t timeCodeSeconds;
        bool sequential;
    } cases[] = {
        {"96 ticks a quarter", MidiFileBytes(1, 96, {track}), 96, 0, 0, false},
        {"25 frames of 40 ticks", MidiFileBytes(0, 0xe728, {track}), 0, 1000, 1, false},
        {"24 frames of 4 ticks", MidiFileBytes(0, 0xe804, {track}), 0, 96, 1, false},
        {"30 drop-frame (29.97) of 80 ticks", MidiFileBytes(0, 0xe350, {track}), 0, 2'400'000, 1001, false},
        {"format 2", MidiFileBytes(2, 480, {track, track}), 480, 0, 0, true},
    };
    for (const auto& c : cases) {
        const auto song = synth::MidiFile::Parse(c.song);
        ASSERT_TRUE(song) << c.what;
        EXPECT_EQ(song->timing().ticksPerQuarter, c.ticksPerQuarter) << c.what;
        EXPECT_EQ(song->timing().timeCode.has_value(), c.timeCodeTicks != 0) << c.what;
        if (song->timing().timeCode) {
            EXPECT_EQ(song->timing().timeCode->ticks, c.timeCodeTicks) << c.what;
            EXPECT_EQ(song->timing().timeCode->seconds, c.timeCodeSeconds) << c.what;
        }
        EXPECT_EQ(song->sequential(), c.sequential) << c.what;
        EXPECT_EQ(song->tracks().size(), c.sequential ? 2u : 1u) << c.what;
    }
}

// A longer header and unknown chunks are stepped over: the tracks found are
// the song's very tracks.
TEST(MidiFile, findsTheTracksPastALongHeaderAndUnknownChunks)
{
    for (const auto& [name, bytes] : testsupport::UnusualSongs()) {
        if (name != "header-length-8.mid" && name != "unknown-chunk-first.mid" && name != "unknown-chunk-between.mid") continue;
        const auto song = synth::MidiFile::Parse(bytes);
        ASSERT_TRUE(song) << name;
        for (const auto& track : song->tracks()) {
            ASSERT_GE(track.offset, 8u) << name;
            EXPECT_EQ(std::string(song->bytes().begin() + track.offset - 8, song->bytes().begin() + track.offset - 4), "MTrk") << name;
        }
    }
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
