#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <benchmark/benchmark.h>
#include <fstream>
#include <optional>
#include <string>

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/Form1.h"
#include "game/GameState.h"
#include "media/DirectXMedia.h"
#include "media/PictureOpening.h"
#include "platform/audio/Mixer.h"
#include "platform/forms/DialogBackend.h"
#include "platform/forms/Screen.h"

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

// Kilobytes of the process's memory by a /proc/self/status field.
long StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// Starts measuring the peak memory afresh; false where the system does not allow it.
bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// Reports how far the memory rose above where it stood when measuring began.
class PeakAboveNow {
public:
    PeakAboveNow() : idleKilobytes_(StatusKilobytes("VmRSS")), reset_(ResetPeakMemory()) {}

    void report(benchmark::State& state) const
    {
        if (!reset_) return;
        state.counters["peak_MB_above_idle"] = (StatusKilobytes("VmHWM") - idleKilobytes_) / 1024.0;
    }

private:
    long idleKilobytes_;
    bool reset_;
};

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

// From the player's choice to the new pieces drawn in the tray. Goal: no
// slower than BM_BareFullDecode, and at most 64 MB above the idle game.
void BM_OpenPictureToDrawnTray(benchmark::State& state)
{
    Photo();
    RunningGame game;
    const PeakAboveNow peak;
    for (auto _ : state) {
        game.opening.OpenPicture();
        game.media.RenderFrame();
    }
    peak.report(state);
    if (game.dialogs.failed || game.s.PicWidth != 6000) state.SkipWithError("the photo did not open");
}
BENCHMARK(BM_OpenPictureToDrawnTray)->Unit(benchmark::kMillisecond);

// The reference: Qt decoding the whole photo at its full size, nothing more.
void BM_BareFullDecode(benchmark::State& state)
{
    Photo();
    const PeakAboveNow peak;
    for (auto _ : state) {
        QImageReader reader(QString::fromStdString(Photo()));
        benchmark::DoNotOptimize(reader.read());
    }
    peak.report(state);
}
BENCHMARK(BM_BareFullDecode)->Unit(benchmark::kMillisecond);

}  // namespace
