#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "synth/SynthStream.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/SameSound.h"
#include "tests/support/TestSoundFont.h"

namespace testsupport {

inline constexpr int kBufferFrames = audio::kSampleRate / 100;  // 10 ms
inline constexpr float kAudible = 0.001f * synth::kMusicLoudness;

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
