#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "music/BackgroundMusic.h"
#include "music/MciCommandPort.h"
#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/FadeOut.h"
#include "infrastructure/audio/Mixer.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MenuItem.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "synth/SynthStream.h"
#include "tests/support/FakeMusicClock.h"
#include "tests/support/MusicOnSynth.h"
#include "tests/support/BgmMenu.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/TestSoundFont.h"

namespace {

constexpr int kBufferMs = 10;
constexpr int kBufferFrames = audio::kSampleRate * kBufferMs / 1000;
constexpr float kAudible = 0.001f * synth::kMusicLoudness;

// The largest step between two samples of one channel.
float LargestStep(const std::vector<float>& samples, std::size_t from = 0)
{
    float step = 0;
    for (std::size_t i = std::max<std::size_t>(from, audio::kChannels); i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - audio::kChannels]));
    return step;
}

float Peak(std::vector<float>::const_iterator from, std::vector<float>::const_iterator to)
{
    float peak = 0;
    for (auto it = from; it != to; ++it) peak = std::max(peak, std::abs(*it));
    return peak;
}

// The music wired as the game wires it, on the real synthesiser, with the
// mixer pulled by hand: each 10 ms buffer is one pass of the main loop.
class MusicStopsWithoutClick : public ::testing::Test, protected testsupport::MusicOnSynth {
protected:
    void SetUp() override
    {
        if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
        MnuBGMON.setChecked(true);
        testsupport::WriteFile(chord, testsupport::LoudChord());
        testsupport::WriteFile(lateChord, testsupport::LoudChord(100));
        devices.stream().waitUntilReady();
    }

    void run(int buffers, std::vector<float>& samples)
    {
        std::vector<float> out(kBufferFrames * audio::kChannels);
        for (int i = 0; i < buffers; ++i) {
            devices.stream().waitUntilReady();
            std::fill(out.begin(), out.end(), 0.0f);
            mixer.mix(out.data(), kBufferFrames);
            clock.now += kBufferMs;
            music.Upkeep();
            samples.insert(samples.end(), out.begin(), out.end());
        }
    }

    const std::string chord = folder.file("chord.mid");
    const std::string lateChord = folder.file("late.mid");
};

// At a result, 停止, a change of song and quitting, the music was cut from
// about ±0.19 to nothing in one sample: a click. Stopped in the middle of a
// loud chord it now dies away from the moment the command comes, within the
// next 10 ms, and no step between two samples is larger than the chord's own.
TEST_F(MusicStopsWithoutClick, everyStopOfTheMusicDiesAwayInTheNextTenMilliseconds)
{
    struct Way {
        const char* name;
        const char* key;  // in the report
        std::function<void()> stop;
        bool silentAfter;  // a change of song goes on with the new song
    };
    // In an order where each leaves the music ready to be played again.
    const std::vector<Way> ways{
        {"停止", "stop", [this] { music.OnMnuBGMOFFClick(); }, true},
        {"song change", "song_change", [this] { dialog.chosen = lateChord; music.OnMnuSentakuClick(); }, false},
        {"quit", "quit", [this] { music.Shutdown(); }, true},
        {"result", "result", [this] { music.ResultPause(); }, true},
    };
    music.Start();
    for (const Way& way : ways) {
        if (!MnuBGMON.checked()) music.OnMnuBGMONClick();
        dialog.chosen = chord;
        music.OnMnuSentakuClick();
        std::vector<float> samples;
        run(60, samples);
        const std::size_t before = samples.size();
        const float loudest = Peak(samples.begin() + static_cast<std::ptrdiff_t>(before / 2), samples.end());
        ASSERT_GT(loudest, 20 * kAudible) << way.name << ": the chord sounds";
        const float ownStep = LargestStep(samples, before / 2);

        way.stop();
        run(5, samples);
        const auto cut = samples.begin() + static_cast<std::ptrdiff_t>(before);
        const auto fiveMs = cut + audio::kSampleRate * 5 / 1000 * audio::kChannels;
        const float stepAtStop = LargestStep(samples, before - audio::kChannels);
        EXPECT_LE(LargestStep(samples, before / 2), ownStep) << way.name << ": a click at the stop";
        // The figures, in the test's XML report: the chord's own largest step and the stop's.
        RecordProperty(std::string(way.key) + "_chord_step", std::to_string(ownStep));
        RecordProperty(std::string(way.key) + "_stop_step", std::to_string(stepAtStop));
        // What a cut would have dropped to nothing in one sample.
        const float cutFrom = std::max(std::abs(samples[before - 2]), std::abs(samples[before - 1]));
        RecordProperty(std::string(way.key) + "_level_at_stop", std::to_string(cutFrom));
        EXPECT_GT(Peak(cut, fiveMs), loudest / 4) << way.name << ": the sound goes down, not out";
        if (!way.silentAfter) continue;
        const auto faded = cut + audio::kFadeFrames * audio::kChannels;
        EXPECT_LT(Peak(faded, samples.end()), kAudible) << way.name << ": silent 8 ms after the stop";
    }
}

}  // namespace
