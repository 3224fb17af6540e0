#include "platform/audio/PackedSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/WavLoader.h"

namespace {

using Samples = std::vector<std::int16_t>;
constexpr int kBlock = audio::PackedSamples::kBlockFrames;

Samples Made(int frames, const std::function<std::int16_t(int)>& sample)
{
    Samples samples;
    for (int i = 0; i < frames * 2; ++i) samples.push_back(sample(i));
    return samples;
}

// Whatever the samples, they come back as they were: lengths on and around
// the block size, silence, a click far beyond its block's usual codes, the
// extremes with the channels opposed (the right less the left needs 17 bits),
// noise that no prediction helps.
TEST(PackedSamples, givesBackEverySampleAsItWas)
{
    std::mt19937 random(11);
    const struct {
        const char* name;
        Samples samples;
    } cases[] = {
        {"nothing", {}},
        {"one frame", {-5, 7}},
        {"one block", Made(kBlock, [](int i) { return static_cast<std::int16_t>(i * 37); })},
        {"a block and a frame", Made(kBlock + 1, [](int i) { return static_cast<std::int16_t>(1000 * std::sin(i)); })},
        {"silence", Made(3 * kBlock, [](int) { return std::int16_t{0}; })},
        {"a click in silence", Made(kBlock, [](int i) { return static_cast<std::int16_t>(i == 700 ? 32767 : 0); })},
        {"opposed extremes", Made(2 * kBlock + 5, [](int i) { return static_cast<std::int16_t>(i % 2 ? 32767 : -32768); })},
        {"alternating extremes", Made(kBlock + 9, [](int i) { return static_cast<std::int16_t>(i / 2 % 2 ? 32767 : -32768); })},
        {"noise", Made(2 * kBlock + 100, [&](int) { return static_cast<std::int16_t>(random()); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const audio::PackedSamples packed(c.samples);
        EXPECT_EQ(packed.frames(), static_cast<int>(c.samples.size() / 2));
        EXPECT_EQ(packed.unpacked(), c.samples);
        // Nothing grows by more than the 17 bits a sample the stored form takes.
        EXPECT_LE(packed.packedBytes(), c.samples.size() * 17 / 8 + 8 * (packed.blocks() + 2));
    }
}

// The saving the game counts on: its jingles pack into little more than half their size.
TEST(PackedSamples, packsTheGamesJinglesIntoUnderSixtyPercent)
{
    for (const char* name : {"Ending1.wav", "Fanfare4.wav", "Fanfare5.wav"}) {
        const std::string path = std::string(SORATOPI_SOURCE_DIR) + "/data/" + name;
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no jingle in data/ yet";
        const audio::PcmSound sound = audio::LoadWav(path);
        const std::size_t raw = static_cast<std::size_t>(sound.frames()) * 2 * sizeof(std::int16_t);
        EXPECT_LT(sound.samples.packedBytes(), raw * 6 / 10) << name;
    }
}

}  // namespace
