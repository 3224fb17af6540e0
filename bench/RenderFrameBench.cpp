#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/Form1.h"
#include "game/GameState.h"
#include "media/DirectXMedia.h"
#include "platform/audio/Mixer.h"
#include "platform/forms/Screen.h"

namespace {

// The designed window as start-up leaves it, in the middle of a beginner
// clear: the default picture's sixteen pieces shown in the tray, and frame 1.
struct ClearingGame {
    ClearingGame()
    {
        app::ApplyDesign(w);
        shell.AppPath = SORATOPI_SOURCE_DIR "/";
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

}  // namespace
