/*
 * Loads WAV files from the fixtures, a temporary folder and the game's data, and checks both the
 * converted sound and the error for a file that won't load. Frame counts are compared at the
 * mixer's rate, while the sound's file fields keep the format as stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioError.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/WavLoader.h"
#include "tests/support/FakeMusicSong.h"

namespace {

const std::string kFixtures = std::string(SORATOPI_SOURCE_DIR) + "/tests/fixtures/audio/";

TEST(LoadWav, convertsAMonoFileAtHalfTheRateToStereoAtTheMixerRate)
{
    // 0.1 s of a 440 Hz tone at half scale, 22050 Hz, mono, 16 bits.
    const audio::PcmSound sound = audio::LoadWav(kFixtures + "tone-22050-mono.wav");
    // The length is a tenth of a second at the mixer's rate, with 64 frames of slack for the rate
    // conversion.
    EXPECT_NEAR(sound.frames(), audio::kSampleRate / 10, 64);
    float peak = 0;
    for (int f = 0; f < sound.frames(); ++f) {
        const float left = sound.samples[static_cast<std::size_t>(f) * 2];
        EXPECT_EQ(left, sound.samples[static_cast<std::size_t>(f) * 2 + 1]) << "frame " << f;
        peak = std::max(peak, std::abs(left));
    }
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    EXPECT_EQ(sound.file.sampleRate, 22050);
    EXPECT_EQ(sound.file.channels, 1);
    EXPECT_EQ(sound.file.bitsPerSample, 16);
    // 0.1 s at 22050 Hz is 2205 mono frames of two bytes each, counted before conversion.
    EXPECT_EQ(sound.file.dataBytes, 2205 * 2);
}

TEST(LoadWav, namesTheFileItCannotReadOrDecode)
{
    testsupport::FakeMusicFolder folder;
    const std::string notWav = folder.file("not a sound.wav");
    testsupport::WriteFile(notWav, {'h', 'e', 'l', 'l', 'o'});
    // The first path is never written, and the second exists but holds only five bytes of text.
    for (const std::string& path : {folder.file("missing.wav"), notWav}) {
        try {
            audio::LoadWav(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const audio::AudioError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

TEST(LoadWav, loadsTheGamesJinglesWhenTheyArePresent)
{
    int found = 0;
    for (const char* name : {"Ending1.wav", "Fanfare4.wav", "Fanfare5.wav"}) {
        const std::string path = std::string(SORATOPI_SOURCE_DIR) + "/data/" + name;
        if (!std::filesystem::exists(path)) continue;
        ++found;
        EXPECT_GT(audio::LoadWav(path).frames(), audio::kSampleRate / 10) << name;
    }
    // Skips only when none of the jingles is there; with some present, those are still checked.
    if (found == 0) GTEST_SKIP() << "no jingle in data/ yet";
}

}  // namespace
