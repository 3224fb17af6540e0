#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "synth/MidiFile.h"
#include "synth/SongSequencer.h"
#include "synth/Synthesiser.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/TestSoundFont.h"
#include "tests/support/UnusualSongs.h"

namespace {

using testsupport::Bytes;
using testsupport::MidiEvent;
using testsupport::MidiFileBytes;
using testsupport::MidiTrack;

constexpr int kSeconds = 3;
constexpr int kFrames = kSeconds * audio::kSampleRate;

// The game's rendering: its own sequencer sending into the synthesiser.
std::vector<float> GameRendering(const std::string& font, const Bytes& bytes)
{
    std::vector<float> out(static_cast<std::size_t>(kFrames * audio::kChannels));
    auto parsed = synth::MidiFile::Parse(bytes);
    EXPECT_TRUE(parsed);
    if (!parsed) return out;
    auto synthesiser = synth::Synthesiser::LoadWhole(font);
    EXPECT_TRUE(synthesiser);
    if (!synthesiser) return out;
    synth::SongSequencer sequencer(std::make_shared<const synth::MidiFile>(std::move(*parsed)), audio::kSampleRate);
    sequencer.play(kFrames, *synthesiser, [&](int offset, int count) {
        synthesiser->renderInto(out.data() + static_cast<std::ptrdiff_t>(offset) * audio::kChannels, count);
    });
    return out;
}

// FluidSynth's own player on the same synthesiser and font, timed by the
// samples it renders as the game's sequencer is.
std::vector<float> FluidPlayerRendering(const std::string& font, const Bytes& bytes)
{
    std::vector<float> out(static_cast<std::size_t>(kFrames * audio::kChannels));
    auto synthesiser = synth::Synthesiser::LoadWhole(font);
    EXPECT_TRUE(synthesiser);
    if (!synthesiser) return out;
    fluid_settings_setstr(fluid_synth_get_settings(synthesiser->synth()), "player.timing-source", "sample");
    fluid_player_t* player = new_fluid_player(synthesiser->synth());
    EXPECT_EQ(fluid_player_add_mem(player, bytes.data(), bytes.size()), FLUID_OK);
    fluid_player_play(player);
    constexpr int kBlock = 512;
    for (int done = 0; done < kFrames; done += kBlock)
        synthesiser->renderInto(out.data() + static_cast<std::ptrdiff_t>(done) * audio::kChannels, std::min(kBlock, kFrames - done));
    fluid_player_stop(player);
    delete_fluid_player(player);
    return out;
}

// The same notes at the same times: each 50 ms as loud, and in each the
// same wave. Each player sends an event before the 64-frame block it falls
// due in, the game by the exact frame, FluidSynth's player by the whole
// millisecond: a note may start a block earlier or later in one than in
// the other, so each stretch is matched at its own lag of up to two blocks.
// The chorus sweeps on between them, which leaves the ringing tails under a
// new note a little apart: close, not equal.
void ExpectSameNotes(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size());
    constexpr int kWindow = audio::kSampleRate / 20;
    constexpr int kLags = 128;
    const auto at = [](const std::vector<float>& sound, int frame, int side) {
        return frame < 0 || frame >= kFrames ? 0.0 : double(sound[static_cast<std::size_t>(frame) * 2 + side]);
    };
    for (int side = 0; side < 2; ++side) {
        for (int start = 0; start < kFrames; start += kWindow) {
            double loudA = 0, loudE = 0;
            for (int f = start; f < start + kWindow; ++f) {
                loudA += at(actual, f, side) * at(actual, f, side);
                loudE += at(expected, f, side) * at(expected, f, side);
            }
            if (loudE < kWindow * 1e-4) continue;
            EXPECT_NEAR(std::sqrt(loudA / loudE), 1.0, 0.2) << what << ", side " << side << ", window " << start / kWindow;
            double best = -1;
            for (int lag = -kLags; lag <= kLags; ++lag) {
                double both = 0, a2 = 0, e2 = 0;
                for (int f = start; f < start + kWindow; ++f) {
                    const double a = at(actual, f + lag, side), e = at(expected, f, side);
                    both += a * e;
                    a2 += a * a;
                    e2 += e * e;
                }
                if (a2 > 0 && e2 > 0) best = std::max(best, both / std::sqrt(a2 * e2));
            }
            EXPECT_GT(best, 0.8) << what << ", side " << side << ", window " << start / kWindow << ": the same wave";
        }
    }
}

float Loudest(const std::vector<float>& sound)
{
    float loudest = 0;
    for (const float sample : sound) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

// Where FluidSynth's own player plays a song, the game plays it the same:
// the same notes at the same times, whatever the format, running status,
// tempo changes or crowd of events at one tick.
TEST(MusicAsFluidSynthsPlayerPlaysIt, theGamePlaysTheFirstSecondsAsFluidSynthsPlayerDoes)
{
    if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
    const std::string font = testsupport::TestSoundFont();
    const struct {
        const char* what;
        Bytes song;
    } cases[] = {
        {"format 0, two notes", testsupport::ShortSong()},
        {"format 1, a conductor's tempo change and running status", testsupport::ConductedSong()},
        {"64 tracks of 40 controllers each at the first tick", testsupport::LargeSetUp()},
    };
    for (const auto& c : cases) {
        const std::vector<float> reference = FluidPlayerRendering(font, c.song);
        ASSERT_GT(Loudest(reference), 0.05f) << c.what << ": FluidSynth's player plays it";
        ExpectSameNotes(GameRendering(font, c.song), reference, c.what);
    }
}

}  // namespace
