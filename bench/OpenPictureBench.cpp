#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <thread>

#include "app/Form1Design.h"
#include "decoder/PictureDecoder.h"
#include "game/Board.h"
#include "game/Form1.h"
#include "game/GameState.h"
#include "infrastructure/audio/Mixer.h"
#include "media/DirectXMedia.h"
#include "media/PictureOpening.h"
#include "platform/directx/Bitmap.h"
#include "platform/forms/DialogBackend.h"
#include "platform/forms/qt/Screen.h"
#include "tests/support/PeakMemory.h"

namespace {

struct PhotoSize {
    int width;
    int height;
};
// 24 and 50 megapixels, in a camera's 3:2.
constexpr PhotoSize kPhotoSizes[] = {{6000, 4000}, {8660, 5774}};

// A photo of the benchmark's size, made once: smooth gradients under fine
// grain, so that it compresses about as a photo does.
const std::string& Photo(int sizeIndex)
{
    static std::string paths[std::size(kPhotoSizes)];
    std::string& path = paths[sizeIndex];
    if (!path.empty()) return path;
    const auto [width, height] = kPhotoSizes[sizeIndex];
    path = "/tmp/soratopi-bench-" + std::to_string(width) + "x" + std::to_string(height) + ".jpg";
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = ((x * 7919) ^ (y * 104729)) & 15;
            line[x] = qRgb(x * 230 / width + grain, y * 230 / height + grain, (x + y) * 230 / (width + height) + grain);
        }
    }
    QImageWriter writer(QString::fromStdString(path), "JPEG");
    writer.setQuality(90);
    writer.write(image);
    return path;
}

// Reports how far the memory rose above where it stood when measuring began.
void ReportPeak(const testing_support::PeakGrowth& peak, benchmark::State& state)
{
    if (peak.measurable()) state.counters["peak_MB_above_idle"] = peak.megabytes();
}

// Processor time, unlike the wall-clock time, is not inflated by the load of
// a shared machine. Page faults are counted beside it: a fresh process pays
// one for every page it first touches, and what one costs differs tenfold
// and more between machines (a virtual machine's can take 10 µs).
struct Usage {
    double seconds;
    long faults;
};

Usage UsageOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return {static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            usage.ru_minflt + usage.ru_majflt};
}

// The processor time and page faults of the game's process, all its threads,
// and of its picture decoders, per iteration since it was made.
class ProcessUsage {
public:
    ProcessUsage() : game_(UsageOf(RUSAGE_SELF)), decoders_(UsageOf(RUSAGE_CHILDREN)) {}
    void report(benchmark::State& state) const
    {
        const double perIteration = 1.0 / static_cast<double>(state.iterations());
        const Usage game = UsageOf(RUSAGE_SELF);
        const Usage decoders = UsageOf(RUSAGE_CHILDREN);
        state.counters["game_cpu_ms"] = (game.seconds - game_.seconds) * 1000.0 * perIteration;
        state.counters["decoder_cpu_ms"] = (decoders.seconds - decoders_.seconds) * 1000.0 * perIteration;
        state.counters["game_faults"] = static_cast<double>(game.faults - game_.faults) * perIteration;
        state.counters["decoder_faults"] = static_cast<double>(decoders.faults - decoders_.faults) * perIteration;
    }

private:
    Usage game_;
    Usage decoders_;
};

// The player picks the same photo every time, after a moment in the dialog
// that the timing leaves out (the decoder standing by starts meanwhile); a
// message would mean it failed to open.
class PickThePhoto final : public forms::DialogBackend {
public:
    explicit PickThePhoto(std::string photo) : photo_(std::move(photo)) {}
    std::optional<std::string> openFile(const std::string&, const std::string&) override
    {
        if (state) {
            state->PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            state->ResumeTiming();
        }
        return photo_;
    }
    void showHelp(const std::string&, int) override {}
    void messageBox(const std::string&, const std::string&) override { failed = true; }

    bool failed = false;
    benchmark::State* state = nullptr;

private:
    std::string photo_;
};

struct RunningGame {
    explicit RunningGame(std::string photo) : dialogs(std::move(photo))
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

// From the player's choice to the new pieces drawn in the tray, the photo
// decoded in the decoder process started when the dialog appeared. Goals: at most 1.3 times
// BM_BareScaledDecode of the same photo, and at most 64 MB above the idle game.
void BM_OpenPictureToDrawnTray(benchmark::State& state)
{
    const int photo = static_cast<int>(state.range(0));
    RunningGame game(Photo(photo));
    game.dialogs.state = &state;
    const testing_support::PeakGrowth peak;
    const ProcessUsage usage;
    for (auto _ : state) {
        game.opening.OpenPicture();
        game.media.RenderFrame();
    }
    usage.report(state);
    ReportPeak(peak, state);
    if (game.dialogs.failed || game.s.PicWidth != kPhotoSizes[photo].width) state.SkipWithError("the photo did not open");
}
BENCHMARK(BM_OpenPictureToDrawnTray)->ArgName("photo")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The reference: Qt decoding the photo to the size the game keeps of it,
// nothing more, in the game's own process, as the game did before pictures
// were decoded apart.
void BM_BareScaledDecode(benchmark::State& state)
{
    const QString photo = QString::fromStdString(Photo(static_cast<int>(state.range(0))));
    const testing_support::PeakGrowth peak;
    const ProcessUsage usage;
    for (auto _ : state) {
        QImageReader reader(photo);
        reader.setScaledSize(dx::StoredSize(reader.size()));
        benchmark::DoNotOptimize(reader.read());
    }
    usage.report(state);
    ReportPeak(peak, state);
}
BENCHMARK(BM_BareScaledDecode)->ArgName("photo")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A picture of one pixel, which any decoder hands back at once.
const std::string& Dot()
{
    static const std::string dot = [] {
        const std::string file = "/tmp/soratopi-bench-dot.bmp";
        QImage(1, 1, QImage::Format_RGB32).save(QString::fromStdString(file), "BMP");
        return file;
    }();
    return dot;
}

// What decoding apart adds to an open: the decoder from its spawn to its
// reply for a picture of one pixel, and its end. decoder_cpu_ms is what each
// decoder costs the machine in all.
void BM_DecoderFromSpawnToReply(benchmark::State& state)
{
    const ProcessUsage usage;
    for (auto _ : state) benchmark::DoNotOptimize(decoder::ReadPictureFile(Dot(), decoder::Origin::Player));
    usage.report(state);
}
BENCHMARK(BM_DecoderFromSpawnToReply)->Unit(benchmark::kMillisecond);

}  // namespace
