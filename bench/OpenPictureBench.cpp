#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <thread>
#include <sys/resource.h>
#include <string>

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/Form1.h"
#include "game/GameState.h"
#include "media/DirectXMedia.h"
#include "media/PictureOpening.h"
#include "platform/audio/Mixer.h"
#include "platform/forms/DialogBackend.h"
#include "platform/directx/PictureDecoder.h"
#include "platform/directx/PictureFile.h"
#include "platform/forms/Screen.h"
#include "tests/support/PeakMemory.h"

namespace {

// A 24-megapixel photo, made once: smooth gradients under fine grain, so that
// it compresses about as a photo does.
const std::string& Photo()
{
    static const std::string path = [] {
        const std::string file = "/tmp/soratopi-bench-24mp.jpg";
        QImage image(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = ((x * 7919) ^ (y * 104729)) & 15;
                line[x] = qRgb(x * 230 / 6000 + grain, y * 230 / 4000 + grain, (x + y) * 230 / 10000 + grain);
            }
        }
        QImageWriter writer(QString::fromStdString(file), "JPEG");
        writer.setQuality(90);
        writer.write(image);
        return file;
    }();
    return path;
}

// Processor time, unlike the wall-clock time, is not inflated by the load of
// a shared machine.
double ProcessorSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
         + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The processor time of the game's process, all its threads, and of its
// decoders, per iteration since it was made.
class ProcessorTime {
public:
    ProcessorTime() : game_(ProcessorSeconds(RUSAGE_SELF)), decoders_(ProcessorSeconds(RUSAGE_CHILDREN)) {}
    void report(benchmark::State& state) const
    {
        const double perIteration = 1000.0 / static_cast<double>(state.iterations());
        state.counters["game_cpu_ms"] = (ProcessorSeconds(RUSAGE_SELF) - game_) * perIteration;
        state.counters["decoder_cpu_ms"] = (ProcessorSeconds(RUSAGE_CHILDREN) - decoders_) * perIteration;
    }

private:
    double game_;
    double decoders_;
};

// A player takes a moment between two pictures; the next decoder starts meanwhile.
void GiveThePlayerTime(benchmark::State& state)
{
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    state.ResumeTiming();
}

// Reports how far the memory rose above where it stood when measuring began.
void ReportPeak(const testing_support::PeakGrowth& peak, benchmark::State& state)
{
    if (peak.measurable()) state.counters["peak_MB_above_idle"] = peak.megabytes();
}

// The player picks the same photo every time; a message would mean it failed to open.
class PickThePhoto final : public forms::DialogBackend {
public:
    std::optional<std::string> openFile(const std::string&, const std::string&) override { return Photo(); }
    void showHelp(const std::string&, int) override {}
    void messageBox(const std::string&, const std::string&) override { failed = true; }

    bool failed = false;
};

struct RunningGame {
    RunningGame()
    {
        app::ApplyDesign(w);
        w.form.dialogs() = &dialogs;
        shell.AppPath = SORATOPI_SOURCE_DIR "/";
        media.InitDirectX();
        game::SetupBoard(w, s);
        s.PieceShown.fill(true);
    }

    game::Form1 w;
    game::GameState s;
    game::ShellState shell;
    forms::Screen screen{w.form};
    audio::Mixer mixer;
    PickThePhoto dialogs;
    media::DirectXMedia media{w, s, shell, screen, mixer};
    media::PictureOpening opening{w, s, shell, media};
};

// From the player's choice to the new pieces drawn in the tray, the picture
// decoded in its own process. Goals: no slower than BM_BareFullDecode, no
// slower than BM_DecodeInTheGame plus BM_StartTheDecoder, and at most 64 MB
// above the idle game.
void BM_OpenPictureToDrawnTray(benchmark::State& state)
{
    Photo();
    RunningGame game;
    const testing_support::PeakGrowth peak;
    const ProcessorTime processor;
    for (auto _ : state) {
        game.opening.OpenPicture();
        game.media.RenderFrame();
        GiveThePlayerTime(state);
    }
    processor.report(state);
    ReportPeak(peak, state);
    if (game.dialogs.failed || game.s.PicWidth != 6000) state.SkipWithError("the photo did not open");
}
BENCHMARK(BM_OpenPictureToDrawnTray)->Unit(benchmark::kMillisecond);

// The reference: Qt decoding the whole photo at its full size, nothing more.
void BM_BareFullDecode(benchmark::State& state)
{
    Photo();
    const testing_support::PeakGrowth peak;
    for (auto _ : state) {
        QImageReader reader(QString::fromStdString(Photo()));
        benchmark::DoNotOptimize(reader.read());
    }
    ReportPeak(peak, state);
}
BENCHMARK(BM_BareFullDecode)->Unit(benchmark::kMillisecond);

// How the photo was read before pictures were decoded apart: the same
// reading, scaled decode included, in the game's own process.
void BM_DecodeInTheGame(benchmark::State& state)
{
    Photo();
    const testing_support::PeakGrowth peak;
    const ProcessorTime processor;
    for (auto _ : state) benchmark::DoNotOptimize(dx::ReadPictureFile(Photo()));
    processor.report(state);
    ReportPeak(peak, state);
}
BENCHMARK(BM_DecodeInTheGame)->Unit(benchmark::kMillisecond);

// What decoding apart adds to an open: handing the picture to the decoder
// started ahead of time and taking its reply, for a picture of one pixel.
// Goal: under 30 ms. decoder_cpu_ms is what each decoder costs the machine
// in all, its start included.
void BM_StartTheDecoder(benchmark::State& state)
{
    static const std::string dot = [] {
        const std::string file = "/tmp/soratopi-bench-dot.bmp";
        QImage(1, 1, QImage::Format_RGB32).save(QString::fromStdString(file), "BMP");
        return file;
    }();
    const ProcessorTime processor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dx::DecodePictureApart(dot));
        GiveThePlayerTime(state);
    }
    processor.report(state);
}
BENCHMARK(BM_StartTheDecoder)->Unit(benchmark::kMillisecond);

}  // namespace
