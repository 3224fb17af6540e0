#include <gtest/gtest.h>

#include "platform/mci/SynthStream.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SoundFont.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "tests/support/FakeMusicSong.h"

namespace {

using mci::Code;
using mci::ErrorCode;

constexpr int kBufferFrames = audio::kSampleRate / 100;  // 10 ms
constexpr float kAudible = 0.001f * mci::kMusicLoudness;

// The song device on the real synthesiser, with the mixer pulled by hand in
// 10 ms buffers: no sound card and no waiting.
class SequencerDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (mci::FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font installed";
        testsupport::WriteFile(songPath, testsupport::ShortSong());
        factory.stream().waitUntilLoaded();
    }

    std::int32_t send(const std::string& command, std::string* reply = nullptr)
    {
        return interpreter.sendString(command, reply, 15, 0);
    }
    std::string mode()
    {
        std::string reply;
        send("status song mode", &reply);
        return reply;
    }
    // The loudest sample of each of the next `count` buffers.
    std::vector<float> pull(int count)
    {
        std::vector<float> peaks;
        std::vector<float> out(kBufferFrames * audio::kChannels);
        for (int i = 0; i < count; ++i) {
            mixer.mix(out.data(), kBufferFrames);
            float peak = 0;
            for (float s : out) peak = std::max(peak, std::abs(s));
            peaks.push_back(peak);
        }
        return peaks;
    }
    // Two renderings of the same stretch of the song: every note sounds in the
    // same buffers. Quiet buffers are left out: an echo of what played before a
    // restart may linger in them, as it would on any synthesiser.
    static void ExpectSameNotes(const std::vector<float>& actual, const std::vector<float>& expected)
    {
        ASSERT_GE(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i] >= 0.005f * mci::kMusicLoudness) EXPECT_NEAR(actual[i], expected[i], 0.1f * expected[i]) << "buffer " << i;
        }
    }
    static bool Silent(const std::vector<float>& peaks)
    {
        return std::all_of(peaks.begin(), peaks.end(), [](float p) { return p < kAudible; });
    }

    testsupport::FakeMusicFolder folder;
    const std::string songPath = folder.file("short song.mid");
    audio::Mixer mixer;
    mci::SynthDeviceFactory factory{mixer};
    mci::CommandInterpreter interpreter{factory};
};

struct SongEnd {
    const char* what;
    testsupport::Bytes song;
    int lastEventMs;
};

// The song is reported as playing through its rests and its silences, up to
// its last event, and as stopped from there on, whatever still rings.
TEST_F(SequencerDeviceTest, reportsTheEndOfTheSongAtItsLastEvent)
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
        {"no notes", MidiFileBytes(0, 500, {MidiTrack({MidiEvent(0, {0xc0, 5}), MidiEvent(600, {0xff, 0x2f, 0})})}),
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
TEST_F(SequencerDeviceTest, theLastNoteRingsOnUnderTheRestart)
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

// What plays after "seek song to 0" is the song from its first note again.
TEST_F(SequencerDeviceTest, playsFromTheBeginningAfterSeekingToTheStart)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    const auto first = pull(90);
    while (mode() == "playing") pull(1);
    pull(50);  // the last note has died away
    EXPECT_EQ(send("seek song to 0"), 0);
    EXPECT_EQ(send("play song"), 0);
    ExpectSameNotes(pull(40), {first.begin(), first.begin() + 40});

    // And so it does in the middle of the song, here in its rest: the song
    // stops there, and only what already sounded dies away.
    send("seek song to 0");
    EXPECT_EQ(mode(), "stopped");
    const auto stopped = pull(30);
    EXPECT_TRUE(Silent({stopped.begin() + 10, stopped.end()}));
    send("play song");
    ExpectSameNotes(pull(90), first);
}

// "stop" freezes the song where it is; "play" goes on from there.
TEST_F(SequencerDeviceTest, stopSilencesTheSongAndPlayGoesOnFromWhereItStopped)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    auto played = pull(50);
    EXPECT_EQ(send("stop song"), 0);
    EXPECT_EQ(mode(), "stopped");
    EXPECT_TRUE(Silent(pull(30)));
    send("play song");
    EXPECT_EQ(mode(), "playing");
    const auto rest = pull(70);
    played.insert(played.end(), rest.begin(), rest.end());

    send("close song");
    send("open \"" + songPath + "\" alias song");
    send("play song");
    ExpectSameNotes(played, pull(120));
}

TEST_F(SequencerDeviceTest, closingTakesTheSongOutOfTheMixer)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    EXPECT_FALSE(Silent(pull(5)));
    EXPECT_EQ(send("close song"), 0);
    EXPECT_TRUE(Silent(pull(20)));
    EXPECT_EQ(send("status song mode"), Code(ErrorCode::UnknownAlias));
}

// A file that cannot be played fails at open, and nothing is left open.
TEST_F(SequencerDeviceTest, refusesFilesItCannotPlay)
{
    testsupport::WriteFile(folder.file("text.mid"), {'n', 'o', 't', ' ', 'M', 'I', 'D', 'I'});
    std::filesystem::create_directory(folder.file("folder.mid"));
    const struct {
        std::string path;
        ErrorCode error;
    } cases[] = {
        {folder.file("missing.mid"), ErrorCode::FileNotFound},
        {folder.file("text.mid"), ErrorCode::InvalidFile},
        {folder.file("folder.mid"), ErrorCode::InvalidFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send("open \"" + c.path + "\" alias song"), Code(c.error)) << c.path;
        EXPECT_EQ(send("play song"), Code(ErrorCode::UnknownAlias));
    }
    EXPECT_TRUE(Silent(pull(5)));
}

// The synthesiser is one for the run, so one song device is open at a time.
TEST_F(SequencerDeviceTest, opensOneSongAtATime)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    EXPECT_EQ(send("open \"" + songPath + "\" alias other"), Code(ErrorCode::DeviceUnavailable));
    send("play song");
    EXPECT_EQ(mode(), "playing");
    send("close song");
    EXPECT_EQ(send("open \"" + songPath + "\" alias other"), 0);
}

// Start-up does not wait for the sound font: a song played before it is
// loaded counts as playing and starts from its first note once it is.
TEST(SequencerDevice, aSongPlayedWhileTheSynthesiserLoadsStartsWhenItIsReady)
{
    if (mci::FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font installed";
    testsupport::FakeMusicFolder folder;
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, testsupport::ShortSong());
    audio::Mixer mixer;
    mci::SynthDeviceFactory factory(mixer);
    mci::CommandInterpreter interpreter(factory);
    ASSERT_EQ(interpreter.sendString("open \"" + song + "\" alias song", nullptr, 0, 0), 0);
    ASSERT_EQ(interpreter.sendString("play song", nullptr, 0, 0), 0);
    std::string reply;
    interpreter.sendString("status song mode", &reply, 15, 0);
    EXPECT_EQ(reply, "playing");

    factory.stream().waitUntilLoaded();
    std::vector<float> out(kBufferFrames * audio::kChannels);
    mixer.mix(out.data(), kBufferFrames);
    EXPECT_GE(*std::max_element(out.begin(), out.end()), kAudible) << "the first note sounds";
    EXPECT_EQ(factory.stream().soundFontLoads(), 1);
}

TEST(SequencerDevice, cannotOpenWithoutASoundFont)
{
    testsupport::FakeMusicFolder folder;
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, testsupport::ShortSong());
    audio::Mixer mixer;
    for (const std::string& soundFont : {std::string(), folder.file("missing.sf2"), song}) {
        mci::SynthDeviceFactory factory(mixer, soundFont);
        mci::CommandInterpreter interpreter(factory);
        EXPECT_EQ(interpreter.sendString("open \"" + song + "\" alias song", nullptr, 0, 0),
                  Code(ErrorCode::DeviceUnavailable))
            << soundFont;
    }
}

}  // namespace
