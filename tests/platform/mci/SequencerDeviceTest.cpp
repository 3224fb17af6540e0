#include <gtest/gtest.h>
#include <sys/stat.h>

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

// The song is reported as playing through its rests, to the end of its track
// and on while its last note rings out, and as stopped from the first silent
// buffer after that.
TEST_F(SequencerDeviceTest, reportsTheEndOfTheSongRightAfterItsLastSound)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    EXPECT_EQ(mode(), "stopped");
    EXPECT_TRUE(Silent(pull(10))) << "opening alone sounds nothing";
    ASSERT_EQ(send("play song"), 0);

    std::vector<float> peaks;
    while (mode() == "playing" && peaks.size() < 500) peaks.push_back(pull(1).front());
    ASSERT_LT(peaks.size(), 500u) << "the song never ended";
    const int endBuffer = static_cast<int>(peaks.size());
    const auto lastSound = std::find_if(peaks.rbegin(), peaks.rend(), [](float p) { return p >= kAudible; });
    const int lastAudible = static_cast<int>(peaks.rend() - lastSound) - 1;

    EXPECT_GE(peaks.front(), kAudible) << "the first note sounds at once";
    EXPECT_TRUE(Silent({peaks.begin() + 50, peaks.begin() + 65})) << "the rest of the song is silent";
    EXPECT_GT(lastAudible * 10, testsupport::kShortSongMilliseconds) << "the last note rings past the end";
    EXPECT_LE(endBuffer - lastAudible, 2) << "ended " << endBuffer << ", last sound " << lastAudible;
    EXPECT_TRUE(Silent(pull(20)));
}

// What plays after "seek song to 0" is the song from its first note again.
TEST_F(SequencerDeviceTest, playsFromTheBeginningAfterSeekingToTheStart)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    const auto first = pull(90);
    while (mode() == "playing") pull(1);
    EXPECT_EQ(send("seek song to 0"), 0);
    EXPECT_EQ(send("play song"), 0);
    ExpectSameNotes(pull(40), {first.begin(), first.begin() + 40});

    // And so it does in the middle of the song, here in its rest.
    send("seek song to 0");
    EXPECT_EQ(mode(), "stopped");
    EXPECT_TRUE(Silent(pull(10)));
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
    ::mkfifo(folder.file("fifo.mid").c_str(), 0600);
    // A folder or a FIFO in a song's place counts as missing, and is never read.
    const struct {
        std::string path;
        ErrorCode error;
    } cases[] = {
        {folder.file("missing.mid"), ErrorCode::FileNotFound},
        {folder.file("text.mid"), ErrorCode::InvalidFile},
        {folder.file("folder.mid"), ErrorCode::FileNotFound},
        {folder.file("fifo.mid"), ErrorCode::FileNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send("open \"" + c.path + "\" alias song"), Code(c.error)) << c.path;
        EXPECT_EQ(send("play song"), Code(ErrorCode::UnknownAlias));
    }
    EXPECT_TRUE(Silent(pull(5)));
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
