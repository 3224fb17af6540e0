#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "tests/support/HeldStorage.h"
#include "tests/support/SequencerDeviceFixture.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class HungStorageTest : public testsupport::SequencerDeviceFixture {
protected:
    void SetUp() override
    {
        SequencerDeviceFixture::SetUp();
        if (IsSkipped()) return;
        if (!storage.mounted()) GTEST_SKIP() << "FUSE cannot mount here";
        storage.add("far.mid", testsupport::ShortSong());
        testsupport::WriteFile(nearSong, testsupport::LongSong(4096));
        storage.holdReads();
    }

    // Pulls the mixer as a sound card would, 10 ms a buffer, until it sounds;
    // how long that took, or nothing after `limit`.
    std::optional<Clock::duration> timeUntilSound(Clock::time_point since, Clock::duration limit)
    {
        std::vector<float> out(testsupport::kBufferFrames * audio::kChannels);
        while (Clock::now() - since < limit) {
            std::fill(out.begin(), out.end(), 0.0f);
            mixer.mix(out.data(), testsupport::kBufferFrames);
            const float peak = std::abs(*std::max_element(out.begin(), out.end(), [](float a, float b) {
                return std::abs(a) < std::abs(b);
            }));
            if (peak >= testsupport::kAudible) return Clock::now() - since;
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

    testsupport::HeldStorage storage;  // dropped first: what it holds is let go
    const std::string nearSong = folder.file("near.mid");
};

// A song whose storage stops answering holds back no later song: each later
// one plays as soon as its own read is done, whatever the first read does.
TEST_F(HungStorageTest, aHungSongHoldsBackNoLaterSong)
{
    for (int choice = 1; choice <= 3; ++choice) {
        ASSERT_EQ(send("open \"" + storage.path("far.mid") + "\" alias song"), 0);
        send("play song");
        ASSERT_TRUE(storage.waitForHeldRequests(choice, 5s)) << "choice " << choice;
        send("close song");

        const auto chosen = Clock::now();
        ASSERT_EQ(send("open \"" + nearSong + "\" alias song"), 0);
        send("play song");
        const auto heard = timeUntilSound(chosen, 3s);
        ASSERT_TRUE(heard) << "choice " << choice << ": the local song never sounded";
        EXPECT_LT(*heard, 1s) << "choice " << choice;
        std::printf("choice %d: the local song sounded %lld ms after it was chosen\n", choice,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(*heard).count()));
        send("close song");
    }
}

// A song whose read was held plays once its storage answers, if it is still
// the one chosen.
TEST_F(HungStorageTest, aHeldSongPlaysOnceItsStorageAnswers)
{
    ASSERT_EQ(send("open \"" + storage.path("far.mid") + "\" alias song"), 0);
    send("play song");
    ASSERT_TRUE(storage.waitForHeldRequests(1, 5s));
    EXPECT_FALSE(timeUntilSound(Clock::now(), 300ms)) << "nothing to play yet";
    storage.letGo();
    EXPECT_TRUE(timeUntilSound(Clock::now(), 3s));
}

}  // namespace
