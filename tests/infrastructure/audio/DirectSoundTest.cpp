/*
 * Checks the sound buffers by listening to what comes out of the mixer, with no sound device
 * involved. A DirectSound object is built on a mixer, loads a wave file into a buffer, and the
 * test then pulls the mixer by hand, so time passes only as buffers are pulled. Files that go
 * missing are tried both at loading, which throws, and at playing, which stays silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "platform/directx/DirectSound.h"
#include "platform/directx/DirectXError.h"
#include "tests/support/FakeMusicSong.h"

namespace {

const std::string kTone = std::string(SORATOPI_SOURCE_DIR) + "/tests/fixtures/audio/tone-22050-mono.wav";

// Pulls the mixer in 10 ms buffers; returns how many of them were audible.
int AudibleBuffers(audio::Mixer& mixer, int buffers)
{
    // A hundredth of the sample rate is 10 ms of frames; the vector needs one float per channel
    // for each of them.
    constexpr int kFrames = audio::kSampleRate / 100;
    std::vector<float> out(kFrames * audio::kChannels);
    int audible = 0;
    for (int i = 0; i < buffers; ++i) {
        mixer.mix(out.data(), kFrames);
        // The bool adds 1 for an audible buffer and 0 otherwise. One sample above the threshold is
        // enough.
        audible += std::any_of(out.begin(), out.end(), [](float s) { return std::abs(s) > 0.01f; });
    }
    return audible;
}

// The 0.1 s tone fills ten 10 ms buffers, once per Play.
TEST(DirectSoundBuffer, soundsOncePerPlayThenFallsSilent)
{
    audio::Mixer mixer;
    dx::DirectSound sound(mixer);
    dx::DSBUFFERDESC desc;
    desc.lFlags = dx::DSBCAPS_STATIC;
    dx::WAVEFORMATEX format;
    const auto buffer = sound.CreateSoundBufferFromFile(kTone, desc, format);

    // Loading alone must make no sound.
    EXPECT_EQ(AudibleBuffers(mixer, 5), 0);
    buffer->Play(0);
    // Twenty buffers are 200 ms, twice the tone's length, so its end falls inside the pull. The
    // tolerance allows for a quiet or partly filled buffer at the edge of the tone.
    EXPECT_NEAR(AudibleBuffers(mixer, 20), 10, 1);
    EXPECT_FALSE(buffer->IsPlaying());
    buffer->Play(0);
    EXPECT_NEAR(AudibleBuffers(mixer, 20), 10, 1);

    EXPECT_EQ(desc.lFlags, dx::DSBCAPS_STATIC);
    // 0.1 s at 22050 samples a second is 2205 samples, each of 2 bytes in one channel. Description
    // and format are filled in by the load.
    EXPECT_EQ(desc.lBufferBytes, 2205 * 2);
    EXPECT_EQ(format.nChannels, 1);
    EXPECT_EQ(format.lSamplesPerSec, 22050);
    EXPECT_EQ(format.nBitsPerSample, 16);
}

TEST(DirectSoundBuffer, isSilencedForGoodWhenReleased)
{
    audio::Mixer mixer;
    dx::DirectSound sound(mixer);
    dx::DSBUFFERDESC desc;
    dx::WAVEFORMATEX format;
    auto buffer = sound.CreateSoundBufferFromFile(kTone, desc, format);
    buffer->Play(0);
    // Released while it is still due to sound, before a single buffer has been pulled.
    buffer.reset();
    EXPECT_EQ(AudibleBuffers(mixer, 20), 0);
}

// The samples are read at each fresh play: a file gone since start-up leaves
// that play silent, and the game carries on.
TEST(DirectSoundBuffer, readsItsFileWhenItPlays)
{
    audio::Mixer mixer;
    dx::DirectSound sound(mixer);
    testsupport::FakeMusicFolder folder;
    const std::string jingle = folder.file("Fanfare4.wav");
    // A copy in the test's own folder can be deleted and put back without touching the fixture.
    std::filesystem::copy_file(kTone, jingle);
    dx::DSBUFFERDESC desc;
    dx::WAVEFORMATEX format;
    const auto buffer = sound.CreateSoundBufferFromFile(jingle, desc, format);
    EXPECT_FALSE(mixer.sounding());

    std::filesystem::remove(jingle);
    buffer->Play(0);
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_EQ(AudibleBuffers(mixer, 20), 0);

    // With the file back, the same buffer sounds again, so a failed play does not spoil later
    // ones.
    std::filesystem::copy_file(kTone, jingle);
    buffer->Play(0);
    EXPECT_TRUE(buffer->IsPlaying());
    EXPECT_NEAR(AudibleBuffers(mixer, 20), 10, 1);
}

TEST(DirectSound, failsNamingTheFileItCannotLoad)
{
    audio::Mixer mixer;
    dx::DirectSound sound(mixer);
    sound.SetCooperativeLevel(42, dx::DSSCL_NORMAL);
    EXPECT_EQ(sound.cooperativeWindow(), 42u);
    EXPECT_EQ(sound.cooperativeLevel(), dx::DSSCL_NORMAL);

    testsupport::FakeMusicFolder folder;
    const std::string missing = folder.file("data/Ending1.wav");
    dx::DSBUFFERDESC desc;
    dx::WAVEFORMATEX format;
    try {
        sound.CreateSoundBufferFromFile(missing, desc, format);
        // Records the failure without throwing, so the handler below is reached only by an error
        // from the load.
        ADD_FAILURE() << "loaded a missing file";
    } catch (const dx::DirectXError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
}

}  // namespace
