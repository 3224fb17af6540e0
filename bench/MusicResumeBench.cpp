#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <thread>

#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/NullOutput.h"
#include "infrastructure/system/Clock.h"
#include "music/BackgroundMusic.h"
#include "music/MciCommandPort.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MenuItem.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "synth/SynthStream.h"

namespace {

using Clock = std::chrono::steady_clock;

// The one display frame that a step of the window's thread must fit in.
constexpr double kFrameMilliseconds = 16.0;
constexpr std::chrono::milliseconds kPlaying{50};

class HandClock final : public sys::Clock {
public:
    std::uint32_t tickCount() const override { return now; }
    std::uint32_t now = 10'000;
};

// The game's music on the real synthesiser, with the default tune playing
// and the output pulling the mixer in real time on its own thread.
struct PlayingMusic {
    PlayingMusic()
    {
        MnuBGMON.setChecked(true);
        devices.stream().waitUntilReady();
        music.Start();
    }

    audio::Mixer mixer;
    mci::SynthDeviceFactory devices{mixer};
    mci::CommandInterpreter interpreter{devices};
    music::MciCommandPort port{interpreter};
    HandClock clock;
    forms::MenuItem MnuBGMON{"MnuBGMON", "再生"};
    forms::MenuItem MnuBGMOFF{"MnuBGMOFF", "停止"};
    forms::DialogBackend* noDialogs = nullptr;
    forms::CommonDialog CommonDialog1{noDialogs};
    music::BackgroundMusic music{port, clock, {MnuBGMON, MnuBGMOFF, CommonDialog1}, [] {}, SORATOPI_SOURCE_DIR "/"};
    audio::NullOutput output{mixer};
};

double MillisecondsOf(const auto& step)
{
    const Clock::time_point start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A result pauses the music and, 2001 ms later, the upkeep brings the tune
// back from its beginning. Goal: neither step holds the window's thread for
// longer than one frame (longest_ms <= frame_ms).
void BM_MusicPauseAndResumeAroundAResult(benchmark::State& state)
{
    PlayingMusic game;
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, MillisecondsOf([&] { game.music.ResultPause(); }));
        game.clock.now += 2001;
        longest = std::max(longest, MillisecondsOf([&] { game.music.Upkeep(); }));
        // The tune plays on for a moment, as it does until the next result.
        std::this_thread::sleep_for(kPlaying);
    }
    state.counters["longest_ms"] = longest;
    state.counters["frame_ms"] = kFrameMilliseconds;
}
BENCHMARK(BM_MusicPauseAndResumeAroundAResult)->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

}  // namespace
