#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/NullOutput.h"
#include "infrastructure/audio/Output.h"

namespace {

using namespace std::chrono_literals;

class CountingSource final : public audio::Source {
public:
    void render(float*, int frames) override { pulled += frames; }
    bool finished() const override { return false; }

    std::atomic<long> pulled{0};
};

// Waits (bounded) until the output has pulled at least `frames` frames.
bool PulledAtLeast(const CountingSource& source, long frames)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (source.pulled < frames) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// With no sound card the null output still moves time on, so songs end and
// jingles finish; once it is gone, nothing pulls the mixer any more.
TEST(NullOutput, pullsTheMixerUntilItIsClosed)
{
    audio::Mixer mixer;
    auto source = std::make_shared<CountingSource>();
    mixer.add(source);
    auto output = std::make_unique<audio::NullOutput>(mixer);
    EXPECT_FALSE(output->audible());
    EXPECT_TRUE(PulledAtLeast(*source, audio::kSampleRate / 20));

    output.reset();
    const long afterClose = source->pulled;
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(source->pulled, afterClose);
}

TEST(OpenOutput, alwaysGivesAnOutputThatPullsTheMixer)
{
    audio::Mixer mixer;
    auto source = std::make_shared<CountingSource>();
    mixer.add(source);
    const auto output = audio::OpenOutput(mixer);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(PulledAtLeast(*source, audio::kSampleRate / 20));
}

// A silent game lets the output rest: asleep it pulls nothing, so a sound
// that waits in the mixer stays where it is until the output wakes.
TEST(Output, pullsNothingWhileAsleepAndGoesOnWhenWoken)
{
    audio::Mixer mixer;
    auto source = std::make_shared<CountingSource>();
    mixer.add(source);
    const std::function<std::unique_ptr<audio::Output>()> opens[] = {
        [&] { return std::make_unique<audio::NullOutput>(mixer); },
        [&] { return audio::OpenOutput(mixer); },
    };
    for (const auto& open : opens) {
        auto output = open();
        ASSERT_TRUE(PulledAtLeast(*source, source->pulled + audio::kSampleRate / 20));
        output->sleep();
        std::this_thread::sleep_for(100ms);  // a buffer in flight may still end
        const long asleep = source->pulled;
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(source->pulled, asleep) << "audible " << output->audible();

        output->wake();
        EXPECT_TRUE(PulledAtLeast(*source, asleep + audio::kSampleRate / 20));
        output.reset();
    }
}

}  // namespace
