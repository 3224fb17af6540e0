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
#include "platform/directx/Bitmap.h"
#include "platform/forms/DialogBackend.h"
#include "platform/forms/Screen.h"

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
    explicit PickThePhoto(std::string photo) : photo_(std::move(photo)) {}
    std::optional<std::string> openFile(const std::string&, const std::string&) override { return photo_; }
    void showHelp(const std::string&, int) override {}
    void messageBox(const std::string&, const std::string&) override { failed = true; }

    bool failed = false;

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

// From the player's choice to the new pieces drawn in the tray. Goal: no
// slower than BM_BareScaledDecode of the same photo, and at most 64 MB above
// the idle game.
void BM_OpenPictureToDrawnTray(benchmark::State& state)
{
    const int photo = static_cast<int>(state.range(0));
    RunningGame game(Photo(photo));
    const PeakAboveNow peak;
    for (auto _ : state) {
        game.opening.OpenPicture();
        game.media.RenderFrame();
    }
    peak.report(state);
    if (game.dialogs.failed || game.s.PicWidth != kPhotoSizes[photo].width) state.SkipWithError("the photo did not open");
}
BENCHMARK(BM_OpenPictureToDrawnTray)->ArgName("photo")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The reference: Qt decoding the photo to the size the game keeps of it, nothing more.
void BM_BareScaledDecode(benchmark::State& state)
{
    const QString photo = QString::fromStdString(Photo(static_cast<int>(state.range(0))));
    const PeakAboveNow peak;
    for (auto _ : state) {
        QImageReader reader(photo);
        reader.setScaledSize(dx::StoredSize(reader.size()));
        benchmark::DoNotOptimize(reader.read());
    }
    peak.report(state);
}
BENCHMARK(BM_BareScaledDecode)->ArgName("photo")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
