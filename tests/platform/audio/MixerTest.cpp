/*
 * Drives the mixer by hand, without an output device, and checks the samples it hands back.
 * Constant sources make sums and clipping easy to predict, and count their render calls to show
 * when the mixer leaves them alone. The voice tests play a ramp through the same pull helper, so
 * that the position in the sound can be read from the sample values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PcmVoice.h"

namespace {

// A source that adds the same value to every sample for as long as it is on.
class ConstantSource final : public audio::Source {
public:
    explicit ConstantSource(float value) : value_(value) {}
    void render(float* out, int frames) override
    {
        ++renders;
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
    // The buffer starts at 0.5 rather than zero, so a mixer that only added to it, or left it
    // untouched, would fail the silence checks.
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
    // Each sample differs from its neighbours and none is zero, so a shifted or missing frame
    // shows up. 100 frames end at about 0.299, well below clipping, which lets the tests compare
    // samples exactly.
    for (int i = 0; i < frames * audio::kChannels; ++i) sound->samples.push_back(0.1f + 0.001f * static_cast<float>(i));
    return sound;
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
    // 0.25 + 0.5 + 0.5 makes 1.25, which has to come out as 1.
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

    // Switched on again before removal, so that only the removal can explain the silence and the
    // count still at 0.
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
    EXPECT_TRUE(std::equal(first.begin(), first.end(), sound->samples.begin()));
    // 64 of the 100 frames went into the first pull, so 36 remain here and the rest of the buffer
    // must be zero.
    EXPECT_TRUE(std::equal(second.begin(), second.begin() + 36 * 2, sound->samples.begin() + 64 * 2));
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
    // Had the second play not rewound, this would begin at frame 50, with 0.2 instead of 0.1.
    const auto again = Pull(mixer, 50);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), sound->samples.begin()));
}

}  // namespace
