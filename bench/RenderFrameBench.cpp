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
#include "media/DirectXMedia.h"
#include "platform/audio/Mixer.h"
#include "platform/forms/Screen.h"

namespace {

// The layouts a drawing pass meets in play.
enum Layout { kBeginnerTray, kAdvancedStage, kClearOverTheBoard };

// The designed window with the default picture, laid out as in play.
struct GameInLayout {
    explicit GameInLayout(Layout layout)
    {
        app::ApplyDesign(w);
        shell.AppPath = SORATOPI_SOURCE_DIR "/";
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
            for (int n = 0; n < game::Form1::kPieces; ++n) {
                const game::Point cell = game::CellOrigin(n, w.Pic1, s.CellWidth, s.CellHeight);
                w.Pic2(n).move(cell.x, cell.y);
            }
            s.ShokyuClear = 1;
        }
    }

    // The screen rectangles the pass draws: the shown pieces, and the frame.
    std::vector<QRect> drawnRects() const
    {
        std::vector<QRect> rects;
        const auto rectOf = [](const forms::Control& c) {
            return QRect(static_cast<int>(c.left()), static_cast<int>(c.top()), static_cast<int>(c.width()),
                         static_cast<int>(c.height()));
        };
        for (int n = 0; n < game::Form1::kPieces; ++n) {
            if (s.PieceShown[n]) rects.push_back(rectOf(w.Pic2(n)));
        }
        if (s.ShokyuClear > 0) rects.push_back(rectOf(w.PicClear));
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

// One drawing pass. Goal: no slower than BM_RowCopyOfTheSameRects in the same layout.
void BM_RenderFrame(benchmark::State& state)
{
    GameInLayout game(static_cast<Layout>(state.range(0)));
    for (auto _ : state) {
        game.media.RenderFrame();
        // The view takes what changed once a frame.
        benchmark::DoNotOptimize(game.screen.takeDamage());
    }
    state.SetBytesProcessed(state.iterations() * Bytes(game.drawnRects()));
}
BENCHMARK(BM_RenderFrame)->ArgName("layout")->DenseRange(kBeginnerTray, kClearOverTheBoard);

// The reference: the same rectangles copied row by row from images of their
// size onto a screen-sized image.
void BM_RowCopyOfTheSameRects(benchmark::State& state)
{
    const std::vector<QRect> rects = GameInLayout(static_cast<Layout>(state.range(0))).drawnRects();
    QImage screen(634, 404, QImage::Format_RGB32);
    screen.fill(Qt::black);
    std::vector<QImage> sources;
    for (const QRect& r : rects) {
        sources.emplace_back(r.size(), QImage::Format_RGB32);
        sources.back().fill(Qt::white);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const QRect r = rects[i] & screen.rect();
            const std::size_t rowBytes = static_cast<std::size_t>(r.width()) * 4;
            for (int y = 0; y < r.height(); ++y) {
                std::memcpy(screen.scanLine(r.top() + y) + r.left() * 4, sources[i].constScanLine(y), rowBytes);
            }
        }
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Bytes(rects));
}
BENCHMARK(BM_RowCopyOfTheSameRects)->ArgName("layout")->DenseRange(kBeginnerTray, kClearOverTheBoard);

}  // namespace
