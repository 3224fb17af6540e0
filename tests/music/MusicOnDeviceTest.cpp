#include <gtest/gtest.h>

#include "synth/SynthStream.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "music/BackgroundMusic.h"
#include "music/MciCommandPort.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MenuItem.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "tests/support/FakeMusicClock.h"
#include "tests/support/MusicOnSynth.h"
#include "tests/support/BgmMenu.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/SameSound.h"
#include "tests/support/TestSoundFont.h"

namespace {

constexpr int kBufferMs = 10;
constexpr int kBufferFrames = audio::kSampleRate * kBufferMs / 1000;
constexpr float kAudible = 0.001f * synth::kMusicLoudness;

// The music wired as the game wires it, on the real synthesiser and command
// interpreter, with the mixer pulled by hand and the clock moved with it: each
// 10 ms buffer is one pass of the main loop.
class MusicOnDeviceTest : public ::testing::Test, protected testsupport::MusicOnSynth {
protected:
    void SetUp() override
    {
        if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
        MnuBGMON.setChecked(true);
        testsupport::WriteFile(song, testsupport::ShortSong());
        devices.stream().waitUntilReady();
    }

    // The loudest sample of each of the next `count` passes, once a song just
    // started has its instruments; their samples too, if asked for.
    std::vector<float> run(int count, std::vector<float>* samples = nullptr)
    {
        devices.stream().waitUntilReady();
        std::vector<float> peaks;
        std::vector<float> out(kBufferFrames * audio::kChannels);
        for (int i = 0; i < count; ++i) {
            mixer.mix(out.data(), kBufferFrames);
            clock.now += kBufferMs;
            music.Upkeep();
            float peak = 0;
            for (float s : out) peak = std::max(peak, std::abs(s));
            peaks.push_back(peak);
            if (samples) samples->insert(samples->end(), out.begin(), out.end());
        }
        return peaks;
    }
    static bool Silent(const std::vector<float>& peaks)
    {
        return std::all_of(peaks.begin(), peaks.end(), [](float p) { return p < kAudible; });
    }

    const std::string song = folder.file("short.mid");
};

TEST_F(MusicOnDeviceTest, withoutTheDefaultTuneThereIsSilenceAndNoMessageUntilASongIsChosen)
{
    music.Start();
    EXPECT_TRUE(Silent(run(200)));
    EXPECT_TRUE(dialog.messages.empty());

    dialog.chosen = song;
    music.OnMnuSentakuClick();
    const auto peaks = run(20);
    EXPECT_GE(peaks.front(), kAudible) << "the chosen song starts at once";
    EXPECT_TRUE(dialog.messages.empty());
}

// The song ends at its last event, while its last note still sounds; the
// upkeep sees it at its next check, and the song starts over from its first
// note: within half a second of that last event and one pass.
TEST_F(MusicOnDeviceTest, theSongComesBackFromItsBeginningWithinHalfASecondOfItsLastEvent)
{
    music.Start();
    dialog.chosen = song;
    music.OnMnuSentakuClick();
    std::vector<float> samples;
    const auto peaks = run(400, &samples);

    const int songBuffers = testsupport::kShortSongMilliseconds / kBufferMs;
    EXPECT_GE(peaks[songBuffers], kAudible) << "the last note sounds at the song's end";
    int restart = songBuffers;
    const auto firstNote = [&](int i) { return peaks[i] >= 0.01f * synth::kMusicLoudness && peaks[i] > 4 * peaks[i - 1]; };
    while (restart < static_cast<int>(peaks.size()) && !firstNote(restart)) ++restart;
    ASSERT_LT(restart, static_cast<int>(peaks.size())) << "the song never came back";
    EXPECT_LE((restart - songBuffers) * kBufferMs, 500 + 2 * kBufferMs);

    const auto buffer = [&](int i) { return samples.begin() + static_cast<std::ptrdiff_t>(i) * kBufferFrames * audio::kChannels; };
    ASSERT_LE(restart + 100, static_cast<int>(peaks.size()));
    testsupport::ExpectSameSound({buffer(restart), buffer(restart + 100)}, {buffer(0), buffer(100)}, "the second pass");
}

// Every song, old or new, plays on the one synthesiser loaded at start-up:
// neither the font nor the song's instruments are loaded again however
// often the music is closed and opened.
TEST_F(MusicOnDeviceTest, theSoundFontIsLoadedOnceHoweverOftenTheMusicIsOpened)
{
    music.Start();
    for (int round = 0; round < 10; ++round) {
        dialog.chosen = song;
        music.OnMnuSentakuClick();
        EXPECT_GE(run(5).front(), kAudible) << "a chosen song starts at once, round " << round;
        music.OnMnuBGMOFFClick();
        run(1);  // the song dies away within its first 10 ms
        EXPECT_TRUE(Silent(run(5)));
        music.OnMnuBGMONClick();
        EXPECT_GE(run(5).front(), kAudible) << "再生 starts the song again, round " << round;
        music.ResultPause();
        run(1);
        EXPECT_TRUE(Silent(run(20))) << "closing silences the song within 10 ms";
        std::vector<float> pause;
        while (music.state().BgmResumePending && pause.size() < 300) pause.push_back(run(1).front());
        EXPECT_TRUE(Silent(pause)) << "nothing sounds until the result's pause is over";
        EXPECT_GE(run(5).front(), kAudible) << "the music comes back, round " << round;
    }
    EXPECT_EQ(devices.stream().soundFontLoads(), 1);
    EXPECT_EQ(devices.stream().instrumentLoads(), 1);
}

TEST_F(MusicOnDeviceTest, theGamesDefaultTunePlaysWhenItIsPresent)
{
    const std::string programFolder = std::string(SORATOPI_SOURCE_DIR) + "/";
    if (!std::filesystem::exists(programFolder + "data/hoshizora_xmas.mid")) GTEST_SKIP() << "no default tune yet";
    music::BackgroundMusic game{port, clock, controls(), [] {}, programFolder};
    game.Start();
    std::string reply;
    EXPECT_EQ(port.send("status song mode", &reply, 15), 0);
    EXPECT_EQ(reply, "playing");
    EXPECT_FALSE(Silent(run(300)));
    game.Shutdown();
    EXPECT_NE(port.send("status song mode", &reply, 15), 0);
}

}  // namespace

namespace {

// Installed in a folder whose name holds a double quote, the game still
// plays its tune: the device takes the relative name from the program folder.
TEST(MusicInAnyFolder, theDefaultTunePlaysFromAFolderNoCommandCanQuote)
{
    if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
    testsupport::FakeMusicFolder folder;
    const std::filesystem::path program = folder.path() / "so\"ra topi";
    std::filesystem::create_directories(program / "data");
    testsupport::WriteFile(program / "data" / "hoshizora_xmas.mid", testsupport::ShortSong());

    audio::Mixer mixer;
    mci::SynthDeviceFactory devices{mixer, testsupport::TestSoundFonts(), mci::SynthDeviceFactory::Loading::Now,
                                    program.string()};
    mci::CommandInterpreter interpreter{devices};
    music::MciCommandPort port{interpreter};
    testsupport::FakeMusicClock clock;
    testsupport::BgmMenu menu;
    menu.MnuBGMON.setChecked(true);
    music::BackgroundMusic music{port, clock, menu.controls(), [] {}, program.string() + "/"};
    music.Start();
    devices.stream().waitUntilReady();
    std::vector<float> out(kBufferFrames * audio::kChannels);
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        mixer.mix(out.data(), kBufferFrames);
        for (float s : out) peak = std::max(peak, std::abs(s));
    }
    EXPECT_GE(peak, kAudible);
    std::string reply;
    EXPECT_EQ(port.send("status song mode", &reply, 15), 0);
    EXPECT_EQ(reply, "playing");
}

}  // namespace
