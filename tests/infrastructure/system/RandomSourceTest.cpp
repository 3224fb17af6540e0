#include <gtest/gtest.h>

#include <array>
#include <set>

#include "infrastructure/system/RandomSource.h"

namespace {

class StillClock final : public sys::SeedClock {
public:
    std::uint64_t reading() const override { return 42; }
};

// Reseeding with a clock that has not moved must not replay the same number,
// or a redraw waiting for an unplaced piece could spin for ever.
TEST(ClockSeededRandom, keepsMovingWhenTheClockStandsStill)
{
    StillClock clock;
    sys::ClockSeededRandom random(clock);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(sys::RandomPiece(random));
    EXPECT_EQ(seen.size(), 16u);
}

TEST(ClockSeededRandom, drawsEveryPieceAboutEquallyOften)
{
    sys::WallSeedClock clock;
    sys::ClockSeededRandom random(clock);
    std::array<int, 16> counts{};
    constexpr int kDraws = 160000;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int piece = sys::RandomPiece(random);
        ASSERT_GE(piece, 0);
        ASSERT_LT(piece, 16);
        ++counts[static_cast<std::size_t>(piece)];
    }
    for (int count : counts) EXPECT_NEAR(count, kDraws / 16, kDraws / 16 / 10);
}

}  // namespace
