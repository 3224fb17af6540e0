#include <gtest/gtest.h>

#include <string>

#include "tests/support/SequencerDeviceFixture.h"

namespace {

using testsupport::kAudible;

// Where a song ends, on the real synthesiser: at its last event, with what
// still rings left ringing.
class SongEndTest : public testsupport::SequencerDeviceFixture {};

struct SongEnd {
    const char* what;
    testsupport::Bytes song;
    int lastEventMs;
};

// The song is reported as playing through its rests and its silences, up to
// its last event, and as stopped from there on, whatever still rings.
TEST_F(SongEndTest, reportsTheEndOfTheSongAtItsLastEvent)
{
    using testsupport::MidiEvent;
    using testsupport::MidiFileBytes;
    using testsupport::MidiTrack;
    const testsupport::Bytes end = MidiEvent(0, {0xff, 0x2f, 0});
    const testsupport::Bytes tempoChange = MidiFileBytes(1, 1000, {
        MidiTrack({MidiEvent(1000, {0xff, 0x51, 3, 0x0f, 0x42, 0x40}), end}),  // from tick 1000: 1 s a quarter
        MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(500, {60, 0}), MidiEvent(1500, {0xff, 0x2f, 0})}),
    });
    const SongEnd cases[] = {
        {"short song", testsupport::ShortSong(), testsupport::kShortSongMilliseconds},
        {"tempo change in another track", tempoChange, 1500},
        {"silence after the last note",
         MidiFileBytes(0, 500, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(200, {0x80, 60, 0}),
                                           MidiEvent(800, {0xff, 0x2f, 0})})}),
         1000},
        // A song of no notes at all cannot be played; one whose last event is no note ends there.
        {"an event after the last note",
         MidiFileBytes(0, 500, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(1, {0x80, 60, 0}),
                                           MidiEvent(599, {0xc0, 5}), MidiEvent(0, {0xff, 0x2f, 0})})}),
         600},
        {"one tick", MidiFileBytes(0, 500, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(1, {0xff, 0x2f, 0})})}),
         1},
    };
    for (const SongEnd& c : cases) {
        testsupport::WriteFile(songPath, c.song);
        ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0) << c.what;
        ASSERT_EQ(send("play song"), 0);
        int playedMs = 0;
        while (mode() == "playing" && playedMs < 5000) {
            pull(1);
            playedMs += 10;
        }
        EXPECT_GE(playedMs, c.lastEventMs) << c.what;
        EXPECT_LE(playedMs, c.lastEventMs + 20) << c.what;
        send("close song");
    }
}

// The device says stopped while the last note still rings; a restart from
// the beginning right then lets that note ring on into the new pass, here
// through the song's opening rest.
TEST_F(SongEndTest, theLastNoteRingsOnUnderTheRestart)
{
    using testsupport::MidiEvent;
    testsupport::WriteFile(songPath, testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({
        MidiEvent(100, {0x90, 76, 120}),
        MidiEvent(150, {0x80, 76, 0}),
        MidiEvent(0, {0xff, 0x2f, 0}),
    })}));
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    while (mode() == "playing") pull(1);
    const float ringing = pull(1).front();
    EXPECT_GE(ringing, 4 * kAudible) << "the last note still sounds after the end";
    send("seek song to 0");
    send("play song");
    EXPECT_EQ(mode(), "playing");
    EXPECT_GE(pull(5).back(), 0.3f * ringing) << "what rang before the restart goes on sounding, 50 ms later";
}

}  // namespace
