#include <QImage>
#include <QRect>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/BoardGeometry.h"
#include "game/Form1.h"
#include "game/GameState.h"
#include "game/Places.h"
#include "infrastructure/audio/Mixer.h"
#include "media/DirectXMedia.h"
#include "platform/forms/qt/ControlRect.h"
#include "platform/forms/qt/Screen.h"

namespace {

// The layouts a drawing pass meets in play.
enum Layout { kBeginnerTray, kAdvancedStage, kClearOverTheBoard };

// The designed window with the default picture, laid out as in play. At a
// device pixel ratio other than 1 the screen holds the display's pixels.
struct GameInLayout {
    explicit GameInLayout(Layout layout, qreal ratio = 1.0)
    {
        app::ApplyDesign(w);
        shell.AppPath = SORATOPI_SOURCE_DIR "/";
        screen.setDevicePixelRatio(ratio);
        media.InitDirectX();
        game::SetupBoard(w, s);
        s.PieceShown.fill(true);
        if (layout == kAdvancedStage) {
            // One piece offered at the tray's first place, the others waiting unseen.
            s.PieceShown.fill(false);
            s.PieceShown[5] = true;
            w.Pic2(5).move(game::places::kPresented.x, game::places::kPresented.y);
        }
        if (layout == kClearOverTheBoard) {
            // A perfect beginner result: the board hidden, every piece in its cell, frame 1.
            w.Pic1.hide();
            for (int n = 0; n < game::kPieces; ++n) {
                const game::Point cell = game::CellOrigin(n, w.Pic1, s.CellWidth, s.CellHeight);
                w.Pic2(n).move(cell.x, cell.y);
            }
            s.ShokyuClear = 1;
        }
    }

    // The screen's device rectangles the pass draws: the shown pieces, and the frame.
    std::vector<QRect> drawnRects() const
    {
        std::vector<QRect> rects;
        for (int n = 0; n < game::kPieces; ++n) {
            if (s.PieceShown[n]) rects.push_back(screen.toDevice(forms::ControlRect(w.Pic2(n))));
        }
        if (s.ShokyuClear > 0) rects.push_back(screen.toDevice(forms::ControlRect(w.PicClear)));
        return rects;
    }

    game::Form1 w;
    game::GameState s;
    game::ShellState shell;
    forms::Screen screen{w.form};
    audio::Mixer mixer;
    media::DirectXMedia media{w, s, shell, screen, mixer};
};

std::int64_t Bytes(const std::vector<QRect>& rects)
{
    std::int64_t pixels = 0;
    for (const QRect& r : rects) pixels += static_cast<std::int64_t>(r.width()) * r.height();
    return pixels * 4;
}

void RunPasses(benchmark::State& state, GameInLayout& game)
{
    for (auto _ : state) {
        game.media.RenderFrame();
        // The view takes what changed once a frame.
        benchmark::DoNotOptimize(game.screen.takeDamage());
    }
    state.SetBytesProcessed(state.iterations() * Bytes(game.drawnRects()));
}

// The same rectangles copied row by row from a screen-sized image into another.
void RunRowCopies(benchmark::State& state, const GameInLayout& game)
{
    const std::vector<QRect> rects = game.drawnRects();
    QImage from(game.screen.image().size(), QImage::Format_RGB32);
    from.fill(Qt::white);
    QImage to(from.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        for (const QRect& rect : rects) {
            const QRect r = rect & to.rect();
            const auto bytes = static_cast<std::size_t>(r.width()) * 4;
            for (int row = r.top(); row <= r.bottom(); ++row)
                std::memcpy(to.scanLine(row) + r.left() * 4, from.constScanLine(row) + r.left() * 4, bytes);
        }
        benchmark::DoNotOptimize(to.bits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Bytes(rects));
}

// One drawing pass. Goal: no slower than BM_RowCopyOfTheSameRects in the same layout.
void BM_RenderFrame(benchmark::State& state)
{
    GameInLayout game(static_cast<Layout>(state.range(0)));
    RunPasses(state, game);
}
BENCHMARK(BM_RenderFrame)->ArgName("layout")->DenseRange(kBeginnerTray, kClearOverTheBoard);

void BM_RowCopyOfTheSameRects(benchmark::State& state)
{
    RunRowCopies(state, GameInLayout(static_cast<Layout>(state.range(0))));
}
BENCHMARK(BM_RowCopyOfTheSameRects)->ArgName("layout")->DenseRange(kBeginnerTray, kClearOverTheBoard);

// One drawing pass at ratio 2, the clear animation over the board. Goal: at
// most twice BM_RowCopyAtRatio2.
void BM_RenderFrameAtRatio2(benchmark::State& state)
{
    GameInLayout game(kClearOverTheBoard, 2.0);
    RunPasses(state, game);
}
BENCHMARK(BM_RenderFrameAtRatio2);

void BM_RowCopyAtRatio2(benchmark::State& state)
{
    RunRowCopies(state, GameInLayout(kClearOverTheBoard, 2.0));
}
BENCHMARK(BM_RowCopyAtRatio2);

}  // namespace
