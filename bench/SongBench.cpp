#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "bench/HeavySongs.h"
#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/NullOutput.h"
#include "infrastructure/system/PlainFile.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "synth/MidiFile.h"
#include "synth/SynthStream.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/UnusualSongs.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the window's thread may wait for at most, and one buffer of SDL's device.
constexpr double kGoalMilliseconds = 50.0;
constexpr int kBufferFrames = 1024;
constexpr double kBufferMilliseconds = 1000.0 * kBufferFrames / audio::kSampleRate;
// A dense song of 2 MB, and the size of the largest measured: songs of 16 MB
// play like any other.
constexpr std::size_t kDenseSongBytes = 2 * 1024 * 1024;
constexpr std::size_t kLargestFile = 16 * 1024 * 1024;
// What a chosen song may take to sound.
constexpr double kSoundsGoalMilliseconds = 1000.0;

// The songs measured: the default tune is the reference of every figure.
enum SongIndex { kDefaultTune, kDenseSong, kResetFlood, kSysexAtOneTick, kSixteenMegabytes, kFloodAtFirstTick };
// The flood: a song's set-up gone wild, every event of it due at once.
constexpr int kFloodEvents = 100'000;

std::string Written(const std::string& name, const testsupport::Bytes& bytes)
{
    const std::string path = "/tmp/soratopi-bench-" + name;
    testsupport::WriteFile(path, bytes);
    return path;
}

const std::string& SongPath(int index)
{
    static const std::vector<std::string> paths = [] {
        testsupport::Bytes flood;
        for (const auto& [name, bytes] : testsupport::UnusualSongs())
            if (name == "sysex-flood.mid") flood = bytes;
        return std::vector<std::string>{
            SORATOPI_SOURCE_DIR "/data/hoshizora_xmas.mid",
            Written("dense.mid", bench_songs::DenseSong(kDenseSongBytes - 64 * 1024)),
            Written("resets.mid", bench_songs::ResetFlood(10'000)),
            Written("sysex-flood.mid", flood),
            Written("dense-16MB.mid", bench_songs::DenseSong(kLargestFile - 64 * 1024)),
            Written("flood-16MB.mid", bench_songs::FloodAtFirstTick(kLargestFile - 64 * 1024, kFloodEvents)),
        };
    }();
    return paths[index];
}

double MillisecondsOf(const auto& step)
{
    const Clock::time_point start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The calling thread's processor time: what a step costs, not inflated by the
// other work of a shared machine.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Music {
    Music() { devices.stream().waitUntilReady(); }
    int send(const std::string& command) { return interpreter.sendString(command, nullptr, 0, 0); }

    audio::Mixer mixer;
    mci::SynthDeviceFactory devices{mixer};
    mci::CommandInterpreter interpreter{devices};
};

// Every command the game sends, on the window's thread while the output
// pulls the mixer in real time. Goal: open_ms and longest_other_ms <= goal_ms,
// and sounds_ms, from the open to the song's first sound (read, checked, its
// instruments in), <= sounds_goal_ms. read_ms, the file's mere reading, and
// check_ms, its check, are the floor of sounds_ms. The memory the game takes
// for the song, at its peak, against song_MB. The sound font is the first of
// SDL_SOUNDFONTS, else the system's.
void BM_SongCommandsOnTheWindowThread(benchmark::State& state)
{
    const std::string& path = SongPath(static_cast<int>(state.range(0)));
    const auto bytes = sys::ReadPlainFile(path, kLargestFile);
    Music music;
    audio::NullOutput output{music.mixer};
    const testing_support::PeakGrowth peak;
    double open = 0, others = 0, sounds = 0;
    for (auto _ : state) {
        const Clock::time_point chosen = Clock::now();
        open = std::max(open, MillisecondsOf([&] { music.send("open \"" + path + "\" alias song"); }));
        others = std::max(others, MillisecondsOf([&] { music.send("play song"); }));
        music.devices.stream().waitUntilReady();
        sounds = std::max(sounds, std::chrono::duration<double, std::milli>(Clock::now() - chosen).count() + kBufferMilliseconds);
        for (const char* command : {"", "stop song", "seek song to 0", "play song", "", "close song"}) {
            if (*command == '\0') {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            others = std::max(others, MillisecondsOf([&] { music.send(command); }));
        }
    }
    const double peakMegabytes = peak.megabytes();
    double read = 0, check = 0;
    for (int i = 0; i < 3; ++i) {
        read = std::max(read, MillisecondsOf([&] { benchmark::DoNotOptimize(sys::ReadPlainFile(path, kLargestFile)); }));
        check = std::max(check, MillisecondsOf([&] { benchmark::DoNotOptimize(synth::MidiFile::Parse(*bytes)); }));
    }
    state.counters["open_ms"] = open;
    state.counters["longest_other_ms"] = others;
    state.counters["read_ms"] = read;
    state.counters["check_ms"] = check;
    state.counters["goal_ms"] = kGoalMilliseconds;
    state.counters["sounds_ms"] = sounds;
    state.counters["sounds_goal_ms"] = kSoundsGoalMilliseconds;
    state.counters["song_MB"] = bytes ? bytes->size() / 1048576.0 : 0;
    if (peak.measurable()) state.counters["peak_MB_above_idle"] = peakMegabytes;
}
BENCHMARK(BM_SongCommandsOnTheWindowThread)
    ->ArgName("song")
    ->DenseRange(kDefaultTune, kFloodAtFirstTick)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The output's side: the longest time one buffer of SDL's size takes to
// render through the song's start and its restart from the beginning.
// Goal: longest_buffer_ms well under buffer_ms, as for the default tune; the
// processor time (cpu) is the same without the other work of the machine.
void BM_SongBuffersThroughStartAndLoop(benchmark::State& state)
{
    Music music;
    music.send("open \"" + SongPath(static_cast<int>(state.range(0))) + "\" alias song");
    std::vector<float> out(kBufferFrames * audio::kChannels);
    double longest = 0, longestProcessor = 0;
    const auto pullSeconds = [&](int seconds) {
        for (int i = 0; i < seconds * audio::kSampleRate / kBufferFrames; ++i) {
            const double processor = ThreadMilliseconds();
            longest = std::max(longest, MillisecondsOf([&] { music.mixer.mix(out.data(), kBufferFrames); }));
            longestProcessor = std::max(longestProcessor, ThreadMilliseconds() - processor);
        }
    };
    for (auto _ : state) {
        music.send("play song");
        pullSeconds(2);
        music.send("seek song to 0");
        music.send("play song");
        pullSeconds(2);
    }
    state.counters["longest_buffer_ms"] = longest;
    state.counters["longest_buffer_cpu_ms"] = longestProcessor;
    state.counters["buffer_ms"] = kBufferMilliseconds;
}
BENCHMARK(BM_SongBuffersThroughStartAndLoop)
    ->ArgName("song")
    ->DenseRange(kDefaultTune, kResetFlood)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A song whose first tick holds 100,000 events, 16 MB long, from the
// window's open to its first sound, the output pulled one SDL buffer at a
// time. Goal: longest_buffer_ms under buffer_ms (no buffer comes late:
// no underrun), window_ms <= goal_ms, sounds_ms <= sounds_goal_ms.
// sounds_ms is the wall time to the song's being ready plus the sound's
// own time to its first audible buffer.
void BM_FloodAtFirstTickSounds(benchmark::State& state)
{
    const std::string& path = SongPath(kFloodAtFirstTick);
    Music music;
    std::vector<float> out(kBufferFrames * audio::kChannels);
    double window = 0, longest = 0, sounds = 0;
    for (auto _ : state) {
        const Clock::time_point chosen = Clock::now();
        window = std::max(window, MillisecondsOf([&] { music.send("open \"" + path + "\" alias song"); }));
        window = std::max(window, MillisecondsOf([&] { music.send("play song"); }));
        music.devices.stream().waitUntilReady();
        const double ready = std::chrono::duration<double, std::milli>(Clock::now() - chosen).count();
        int buffers = 0;
        for (bool audible = false; !audible && buffers < 10 * audio::kSampleRate / kBufferFrames; ++buffers) {
            longest = std::max(longest, MillisecondsOf([&] { music.mixer.mix(out.data(), kBufferFrames); }));
            audible = std::any_of(out.begin(), out.end(), [](float sample) { return std::abs(sample) > 1e-3f; });
        }
        sounds = std::max(sounds, ready + buffers * kBufferMilliseconds);
        // The rest of the first seconds, as the output would pull them.
        for (int i = 0; i < 2 * audio::kSampleRate / kBufferFrames; ++i)
            longest = std::max(longest, MillisecondsOf([&] { music.mixer.mix(out.data(), kBufferFrames); }));
        window = std::max(window, MillisecondsOf([&] { music.send("close song"); }));
    }
    state.counters["window_ms"] = window;
    state.counters["goal_ms"] = kGoalMilliseconds;
    state.counters["longest_buffer_ms"] = longest;
    state.counters["buffer_ms"] = kBufferMilliseconds;
    state.counters["sounds_ms"] = sounds;
    state.counters["sounds_goal_ms"] = kSoundsGoalMilliseconds;
}
BENCHMARK(BM_FloodAtFirstTickSounds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
