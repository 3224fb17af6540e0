#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/Form1.h"
#include "game/GameState.h"
#include "media/DirectXMedia.h"
#include "platform/audio/Mixer.h"
#include "platform/forms/ControlRect.h"
#include "platform/forms/Screen.h"

namespace {

// The designed window as start-up leaves it, in the middle of a beginner
// clear: the default picture's sixteen pieces shown in the tray, and frame 1.
// At a device pixel ratio other than 1 the screen holds the display's pixels.
struct ClearingGame {
    explicit ClearingGame(qreal ratio = 1.0)
    {
        app::ApplyDesign(w);
        shell.AppPath = SORATOPI_SOURCE_DIR "/";
        screen.setDevicePixelRatio(ratio);
        media.InitDirectX();
        game::SetupBoard(w, s);
        s.PieceShown.fill(true);
        s.ShokyuClear = 1;
    }

    // What one pass writes: sixteen pieces and the frame, all in plain view.
    std::size_t destinationBytes() const
    {
        std::size_t pixels = 0;
        for (int i = 0; i < game::kPieces; ++i)
            pixels += static_cast<std::size_t>(w.Pic2(i).width() * w.Pic2(i).height());
        pixels += static_cast<std::size_t>(w.PicClear.width() * w.PicClear.height());
        return pixels * 4;
    }

    // The same places in the screen's device pixels.
    std::vector<QRect> deviceRectangles() const
    {
        std::vector<QRect> rects;
        for (int i = 0; i < game::kPieces; ++i) rects.push_back(screen.toDevice(forms::ControlRect(w.Pic2(i))));
        rects.push_back(screen.toDevice(forms::ControlRect(w.PicClear)));
        return rects;
    }

    game::Form1 w;
    game::GameState s;
    game::ShellState shell;
    forms::Screen screen{w.form};
    audio::Mixer mixer;
    media::DirectXMedia media{w, s, shell, screen, mixer};
};

// One drawing pass. Goal: at most twice BM_CopyOfTheSameBytes.
void BM_RenderFrame(benchmark::State& state)
{
    ClearingGame game;
    for (auto _ : state) {
        game.media.RenderFrame();
        // The view takes what changed once a frame.
        benchmark::DoNotOptimize(game.screen.takeDamage());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * game.destinationBytes()));
}
BENCHMARK(BM_RenderFrame);

// The reference: a plain copy of as many bytes as the pass writes.
void BM_CopyOfTheSameBytes(benchmark::State& state)
{
    const std::size_t bytes = ClearingGame().destinationBytes();
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CopyOfTheSameBytes);

// One drawing pass at ratio 2. Goal: at most twice BM_RowCopyAtRatio2.
void BM_RenderFrameAtRatio2(benchmark::State& state)
{
    ClearingGame game(2.0);
    for (auto _ : state) {
        game.media.RenderFrame();
        benchmark::DoNotOptimize(game.screen.takeDamage());
    }
}
BENCHMARK(BM_RenderFrameAtRatio2);

// The reference at ratio 2: the same device rectangles copied row by row into a screen-sized image.
void BM_RowCopyAtRatio2(benchmark::State& state)
{
    const ClearingGame game(2.0);
    const std::vector<QRect> rects = game.deviceRectangles();
    QImage from(game.screen.image().size(), QImage::Format_RGB32);
    from.fill(Qt::white);
    QImage to(from.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        for (const QRect& rect : rects) {
            const auto bytes = static_cast<std::size_t>(rect.width()) * 4;
            for (int row = rect.top(); row <= rect.bottom(); ++row)
                std::memcpy(to.scanLine(row) + rect.left() * 4, from.constScanLine(row) + rect.left() * 4, bytes);
        }
        benchmark::DoNotOptimize(to.bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RowCopyAtRatio2);

}  // namespace
