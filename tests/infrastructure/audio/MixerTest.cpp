/*
 * Checks the mixer and the voice that plays 16-bit sounds through it. Sources are added to a
 * mixer, which is pulled by hand for a chosen number of frames, and the floats that come out are
 * compared with values worked out from the input. ConstantSource makes sums and skipped sources
 * easy to see, while a real PcmVoice is used for starting, restarting and ending a sound. A voice
 * has to be both added to the mixer and played before it is heard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/PcmVoice.h"

namespace {

// A source that adds the same value to every sample for as long as it is on.
class ConstantSource final : public audio::Source {
public:
    explicit ConstantSource(float value) : value_(value) {}
    void render(float* out, int frames) override
    {
        // Counts the calls, so a test can tell a source that was not asked from one that was asked
        // and gave silence.
        ++renders;
        // Adds to the buffer instead of assigning, since the sources before it have already put
        // their share there.
        for (int i = 0; i < frames * audio::kChannels; ++i) out[i] += value_;
    }
    bool finished() const override { return !on; }

    bool on = true;
    int renders = 0;

private:
    float value_;
};

std::vector<float> Pull(audio::Mixer& mixer, int frames)
{
    // Filled with 0.5 beforehand, so anything the mixer fails to overwrite shows up in the result.
    std::vector<float> out(static_cast<std::size_t>(frames) * audio::kChannels, 0.5f);
    mixer.mix(out.data(), frames);
    return out;
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

std::shared_ptr<const audio::PcmSound> Ramp(int frames)
{
    auto sound = std::make_shared<audio::PcmSound>();
    std::vector<std::int16_t> samples;
    // No two samples are alike, so a start at the wrong place cannot go unnoticed. For 100 frames
    // the last value is 3000 + 7 * 199 = 4393, well within 16 bits.
    for (int i = 0; i < frames * audio::kChannels; ++i) samples.push_back(static_cast<std::int16_t>(3000 + 7 * i));
    sound->samples = samples;
    return sound;
}

// What the mixer should give for a sound's samples from `first` on.
std::vector<float> AsFloat(const audio::PcmSound& sound, std::size_t first, std::size_t count)
{
    const std::vector<std::int16_t>& all = sound.samples;
    std::vector<float> samples;
    // Scaled by the audio code's own constant, which lets the tests compare floats for exact
    // equality.
    for (std::size_t i = first; i < first + count; ++i) samples.push_back(static_cast<float>(all[i]) * audio::kSixteenBitStep);
    return samples;
}

TEST(Mixer, givesSilenceWithNoSourceOverwritingWhateverTheBufferHeld)
{
    audio::Mixer mixer;
    EXPECT_EQ(Peak(Pull(mixer, 256)), 0.0f);
}

TEST(Mixer, addsItsSourcesAndClipsTheSumToTheUnitRange)
{
    audio::Mixer mixer;
    auto a = std::make_shared<ConstantSource>(0.25f);
    auto b = std::make_shared<ConstantSource>(0.5f);
    mixer.add(a);
    mixer.add(b);
    EXPECT_FLOAT_EQ(Pull(mixer, 16).front(), 0.75f);

    auto loud = std::make_shared<ConstantSource>(0.5f);
    mixer.add(loud);
    // 0.25 + 0.5 + 0.5 makes 1.25, which is cut to 1. The negative pair below makes -1.5 and is
    // cut to -1.
    EXPECT_FLOAT_EQ(Pull(mixer, 16).back(), 1.0f);

    audio::Mixer negative;
    negative.add(std::make_shared<ConstantSource>(-0.75f));
    negative.add(std::make_shared<ConstantSource>(-0.75f));
    EXPECT_FLOAT_EQ(Pull(negative, 16).front(), -1.0f);
}

TEST(Mixer, skipsFinishedSourcesAndNeverRendersARemovedOne)
{
    audio::Mixer mixer;
    auto source = std::make_shared<ConstantSource>(0.5f);
    mixer.add(source);
    source->on = false;
    EXPECT_EQ(Peak(Pull(mixer, 16)), 0.0f);
    EXPECT_EQ(source->renders, 0);

    // Switched on again, so that the silence below can come only from the removal.
    source->on = true;
    mixer.remove(*source);
    EXPECT_EQ(Peak(Pull(mixer, 16)), 0.0f);
    EXPECT_EQ(source->renders, 0);
}

// A jingle is a static buffer: each Play sounds it once from its first frame.
TEST(PcmVoice, soundsItsSamplesOnceThenFallsSilent)
{
    audio::Mixer mixer;
    const auto sound = Ramp(100);
    auto voice = std::make_shared<audio::PcmVoice>(sound);
    mixer.add(voice);
    EXPECT_EQ(Peak(Pull(mixer, 64)), 0.0f) << "silent before it is played";

    voice->play();
    EXPECT_TRUE(voice->playing());
    const auto first = Pull(mixer, 64);
    const auto second = Pull(mixer, 64);
    EXPECT_EQ(first, AsFloat(*sound, 0, 64 * 2));
    // The first pull used 64 of the 100 frames, so the second holds the remaining 36 and then 28
    // frames of silence.
    EXPECT_EQ(std::vector<float>(second.begin(), second.begin() + 36 * 2), AsFloat(*sound, 64 * 2, 36 * 2));
    EXPECT_TRUE(std::all_of(second.begin() + 36 * 2, second.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(voice->playing());
    EXPECT_EQ(Peak(Pull(mixer, 64)), 0.0f);
}

TEST(PcmVoice, playingAgainWhileItSoundsStartsItOver)
{
    audio::Mixer mixer;
    const auto sound = Ramp(100);
    auto voice = std::make_shared<audio::PcmVoice>(sound);
    mixer.add(voice);
    voice->play();
    Pull(mixer, 50);
    voice->play();
    const auto again = Pull(mixer, 50);
    // Half the sound had been pulled already; without the restart this would begin at frame 50.
    EXPECT_EQ(again, AsFloat(*sound, 0, 50 * 2));
}

// Buffers of any size, and a restart from the middle of the sound, all give
// the sound's own samples and end with it.
TEST(PcmVoice, playsItsOwnSamplesWhateverTheBufferSize)
{
    constexpr int kFrames = 2560;
    // The fixed seed gives the same samples in every run, so a failure can be repeated.
    std::mt19937 random(3);
    std::vector<std::int16_t> samples;
    for (int i = 0; i < kFrames * audio::kChannels; ++i)
        samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.01) + static_cast<int>(random() % 64)));
    auto sound = std::make_shared<audio::PcmSound>();
    sound->samples = samples;
    audio::Mixer mixer;
    auto voice = std::make_shared<audio::PcmVoice>(sound);
    mixer.add(voice);

    voice->play();
    std::vector<float> heard;
    // Five pulls of 300 stop at frame 1500 of 2560, which leaves the voice in the middle of its
    // sound for the restart below.
    for (int pulled = 0; pulled < 1500; pulled += 300) {
        const auto part = Pull(mixer, 300);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    EXPECT_EQ(heard, AsFloat(*sound, 0, 1500 * 2));

    voice->play();
    heard.clear();
    // 333 does not divide 2560, so the sound ends inside the eighth pull, at 2664 frames. A ninth
    // pull follows it.
    for (int pulled = 0; pulled < kFrames + 333; pulled += 333) {
        const auto part = Pull(mixer, 333);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    // Cuts off the silence pulled after the end, leaving the 5120 samples of the sound itself.
    heard.resize(samples.size());
    EXPECT_EQ(heard, AsFloat(*sound, 0, samples.size()));
    EXPECT_FALSE(voice->playing());
}

// 16-bit samples reach the mixer as exact fractions of full scale, the very
// floats a conversion to float at load time would give.
TEST(PcmVoice, mixesItsSixteenBitSamplesAsExactFractionsOfFullScale)
{
    auto sound = std::make_shared<audio::PcmSound>();
    // Six samples are three stereo frames and include both ends of the range. Dividing by 32768
    // takes -32768 to exactly -1, but 32767 stays just below 1. A float holds each of these
    // fractions without rounding, so exact comparison is right here.
    sound->samples = {-32768, 32767, 1, -1, 16384, 0};
    audio::Mixer mixer;
    auto voice = std::make_shared<audio::PcmVoice>(sound);
    mixer.add(voice);
    voice->play();
    const std::vector<float> expected = {-1.0f, 32767.0f / 32768.0f, 1.0f / 32768.0f, -1.0f / 32768.0f, 0.5f, 0.0f};
    EXPECT_EQ(Pull(mixer, 3), expected);
}

}  // namespace
