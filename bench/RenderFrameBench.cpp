#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "bench/BenchGame.h"

namespace {

// What one pass writes: sixteen pieces and the clear frame, all in plain view.
std::size_t DestinationBytes(const bench::BenchGame& game)
{
    std::size_t pixels = 0;
    for (int i = 0; i < game::Form1::kPieces; ++i)
        pixels += static_cast<std::size_t>(game.w.Pic2(i).width() * game.w.Pic2(i).height());
    pixels += static_cast<std::size_t>(game.w.PicClear.width() * game.w.PicClear.height());
    return pixels * 4;
}

// One drawing pass in the middle of a beginner clear. Goal: at most twice
// BM_CopyOfTheSameBytes.
void BM_RenderFrame(benchmark::State& state)
{
    bench::BenchGame game;
    game.s.ShokyuClear = 1;
    for (auto _ : state) {
        game.media.RenderFrame();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DestinationBytes(game)));
}
BENCHMARK(BM_RenderFrame);

// The reference: a plain copy of as many bytes as the pass writes.
void BM_CopyOfTheSameBytes(benchmark::State& state)
{
    const std::size_t bytes = DestinationBytes(bench::BenchGame());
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
