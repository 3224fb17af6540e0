#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "platform/mci/SynthStream.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/TestSoundFont.h"

namespace testsupport {

inline constexpr int kBufferFrames = audio::kSampleRate / 100;  // 10 ms
inline constexpr float kAudible = 0.001f * mci::kMusicLoudness;

// The song device on the real synthesiser, with the mixer pulled by hand in
// 10 ms buffers: no sound card and no waiting.
class SequencerDeviceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
        testsupport::WriteFile(songPath, testsupport::ShortSong());
        factory.stream().waitUntilReady();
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
    // The loudest sample of each of the next `count` buffers, once a song
    // just started has its instruments.
    std::vector<float> pull(int count)
    {
        factory.stream().waitUntilReady();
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
    // The interleaved stereo samples of the next `count` buffers.
    std::vector<float> pullSamples(int count)
    {
        factory.stream().waitUntilReady();
        std::vector<float> samples(static_cast<std::size_t>(count) * kBufferFrames * audio::kChannels);
        for (int i = 0; i < count; ++i) mixer.mix(samples.data() + static_cast<std::size_t>(i) * kBufferFrames * audio::kChannels, kBufferFrames);
        return samples;
    }
    // Two renderings that sound the same, side by side: as loud in each 50 ms,
    // and the same wave (the same instrument at the same pitch). A note may
    // start up to one synthesiser block (64 frames) apart in two renderings,
    // and the chorus's slow sweep goes on between them: close, not equal.
    static void ExpectSameSound(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what)
    {
        ASSERT_EQ(actual.size(), expected.size());
        constexpr std::size_t kWindow = audio::kSampleRate / 20;
        const std::size_t frames = actual.size() / 2;
        for (std::size_t side = 0; side < 2; ++side) {
            const auto at = [&](const std::vector<float>& v, std::size_t frame) { return double(v[frame * 2 + side]); };
            for (std::size_t start = 0; start < frames; start += kWindow) {
                double wa = 0, we = 0;
                for (std::size_t f = start; f < std::min(frames, start + kWindow); ++f) {
                    wa += at(actual, f) * at(actual, f);
                    we += at(expected, f) * at(expected, f);
                }
                if (we > kWindow * 1e-4) EXPECT_NEAR(std::sqrt(wa / we), 1.0, 0.2) << what << ", side " << side << ", window " << start / kWindow;
            }
            double best = -1;
            constexpr int kLags = 64;
            for (int lag = -kLags; lag <= kLags; ++lag) {
                double both = 0, a2 = 0, e2 = 0;
                for (std::size_t f = kLags; f + kLags < frames; ++f) {
                    const double a = at(actual, f + lag), e = at(expected, f);
                    both += a * e;
                    a2 += a * a;
                    e2 += e * e;
                }
                if (a2 > 0 && e2 > 0) best = std::max(best, both / std::sqrt(a2 * e2));
            }
            EXPECT_GT(best, 0.9) << what << ", side " << side << ": the same wave";
        }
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
    mci::SynthDeviceFactory factory{mixer, testsupport::TestSoundFonts()};
    mci::CommandInterpreter interpreter{factory};
};

}  // namespace testsupport
