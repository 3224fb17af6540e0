/*
 * Checks how the advanced stage offers its next piece, and that the beginner stage offers none.
 * The tests drop pieces through the fixture, then read the shared state, the piece pictures and
 * the counters of the random source. ClearBeginnerStage has to run first wherever an offer is
 * expected.
 */
#include <algorithm>

#include "game/Carrying.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class PresentingTest : public GameFixture {
protected:
    int ShownCount() const { return static_cast<int>(std::count(s.PieceShown.begin(), s.PieceShown.end(), true)); }
};

// The clock stands still throughout: every redraw must still move on, or the
// last pieces could never be offered.
TEST_F(PresentingTest, TheAdvancedStageOffersOnlyPiecesNotYetPutAndNothingAfterTheLast)
{
    ClearBeginnerStage();
    int drawsBeforeLast = 0;
    for (int placed = 0; placed < game::kPieces; ++placed) {
        SCOPED_TRACE(testing::Message() << placed << " placed");
        const int offered = s.PresentedPiece;
        ASSERT_FALSE(s.PiecePlaced[offered]);
        EXPECT_EQ(w.Pic2(offered).left(), 320);
        EXPECT_EQ(w.Pic2(offered).top(), 52);
        EXPECT_EQ(ShownCount(), 1);
        EXPECT_TRUE(s.PieceShown[offered]);
        // Overwritten in each round, so after the loop it holds the count from just before the
        // sixteenth drop. An equal count then means that the last drop drew nothing.
        drawsBeforeLast = random.draws;
        DropPresented(placed);  // cells filled in order, whatever the piece
        ASSERT_EQ(s.CellPiece[placed], offered);
    }
    EXPECT_EQ(random.draws, drawsBeforeLast);
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_TRUE(w.CmdHyoji.enabled());
}

TEST_F(PresentingTest, TheBeginnerStageOffersNothing)
{
    DropFromTray(3, 0);
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(w.Pic2(0).left(), 320);
    EXPECT_EQ(w.Pic2(0).top(), 52);
}

TEST_F(PresentingTest, EachOfferReseedsBeforeItDraws)
{
    ClearBeginnerStage();
    const int reseeds = random.reseeds;
    const int draws = random.draws;
    DropPresented(0);
    // Without this lower bound the next check would also pass if the drop neither reseeded nor
    // drew.
    EXPECT_GE(random.reseeds - reseeds, 1);
    EXPECT_EQ(random.reseeds - reseeds, random.draws - draws);
}

}  // namespace
}  // namespace gametest
