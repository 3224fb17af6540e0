#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/audio/Output.h"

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

}  // namespace
