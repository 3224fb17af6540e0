/*
 * Checks what LoadWav makes of WAV files: a mono file at half the mixer's rate becomes stereo at
 * the mixer's rate, a file it cannot load raises an AudioError that carries the path, and the
 * jingles in data/ keep their samples. For the jingles, DataChunkSamples parses the file on its
 * own, so the expected samples do not come from the loader under test. A jingle that is absent is
 * passed over, and the test is skipped when none is there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/WavLoader.h"
#include "tests/support/FakeMusicSong.h"

namespace {

const std::string kFixtures = std::string(SORATOPI_SOURCE_DIR) + "/tests/fixtures/audio/";

TEST(LoadWav, convertsAMonoFileAtHalfTheRateToStereoAtTheMixerRate)
{
    // 0.1 s of a 440 Hz tone at half scale, 22050 Hz, mono, 16 bits.
    const audio::PcmSound sound = audio::LoadWav(kFixtures + "tone-22050-mono.wav");
    // Changing the rate may cost or add a few frames at the ends, so the length only has to come
    // within 64 frames of a tenth of a second.
    EXPECT_NEAR(sound.frames(), audio::kSampleRate / 10, 64);
    const std::vector<std::int16_t>& samples = sound.samples;
    int peak = 0;
    for (int f = 0; f < sound.frames(); ++f) {
        const int left = samples[static_cast<std::size_t>(f) * 2];
        EXPECT_EQ(left, samples[static_cast<std::size_t>(f) * 2 + 1]) << "frame " << f;
        peak = std::max(peak, std::abs(left));
    }
    // Half of the 16-bit full scale of 32768 is 16384; the 4 percent either way leaves room for
    // interpolation between samples.
    EXPECT_NEAR(peak, 16384, 650);
    EXPECT_EQ(sound.file.sampleRate, 22050);
    EXPECT_EQ(sound.file.channels, 1);
    EXPECT_EQ(sound.file.bitsPerSample, 16);
    // These fields describe the file and not the converted sound: 0.1 s at 22050 Hz is 2205 mono
    // frames of two bytes.
    EXPECT_EQ(sound.file.dataBytes, 2205 * 2);
}

TEST(LoadWav, namesTheFileItCannotReadOrDecode)
{
    testsupport::FakeMusicFolder folder;
    const std::string notWav = folder.file("not a sound.wav");
    testsupport::WriteFile(notWav, {'h', 'e', 'l', 'l', 'o'});
    for (const std::string& path : {folder.file("missing.wav"), notWav}) {
        try {
            audio::LoadWav(path);
            // Without this a load that returned normally would pass unnoticed.
            ADD_FAILURE() << "loaded " << path;
        } catch (const audio::AudioError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

// The samples of a RIFF file's "data" chunk, read as 16-bit little-endian.
std::vector<std::int16_t> DataChunkSamples(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Chunks start after the 12-byte RIFF header, and each needs its 8 bytes of name and size
    // inside the file.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        // The top byte is widened before its shift, as 0x80 or more shifted by 24 in an int would
        // reach the sign bit.
        const std::size_t size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | std::size_t{bytes[at + 7]} << 24;
        if (std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4, "data")) {
            std::vector<std::int16_t> samples;
            // Stops at the end of the chunk or of the file, whichever comes first, and drops an
            // odd last byte.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2)
                samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
            return samples;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return {};
}

// The jingles are 16-bit stereo at the mixer's rate: they are kept sample for sample.
TEST(LoadWav, keepsTheGamesJinglesSampleForSample)
{
    int found = 0;
    for (const char* name : {"Ending1.wav", "Fanfare4.wav", "Fanfare5.wav"}) {
        const std::string path = std::string(SORATOPI_SOURCE_DIR) + "/data/" + name;
        if (!std::filesystem::exists(path)) continue;
        ++found;
        const audio::PcmSound sound = audio::LoadWav(path);
        EXPECT_GT(sound.frames(), audio::kSampleRate / 10) << name;
        EXPECT_EQ(sound.samples, DataChunkSamples(path)) << name;
    }
    if (found == 0) GTEST_SKIP() << "no jingle in data/ yet";
}

}  // namespace
