/*
 * Steps the clear animation by calling OnTimer1 by hand, one call per tick, so no test waits for
 * real time. A perfect placement followed by OnCmdHyojiClick turns Timer1 on. The ticks then
 * alternate frames through ShokyuClear in the beginner stage or JokyuClear in the advanced one,
 * while the other stays 0. The thirteenth beginner tick leads into the advanced stage, so the game
 * clear needs ClearBeginnerStage before PerfectResult.
 */
#include <algorithm>

#include "game/ClearSequence.h"
#include "game/ResultStep.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using game::OnTimer1;

class ClearSequenceTest : public GameFixture {
protected:
    // Leaves Timer1 on with no tick of the new animation run yet. A failed ASSERT returns from
    // this helper only, not from the test that called it.
    void PerfectResult()
    {
        PlaceAllRight();
        game::OnCmdHyojiClick(g);
        ASSERT_TRUE(w.Timer1.enabled());
    }
};

TEST_F(ClearSequenceTest, BeginnerClearAlternatesItsFramesAndChangesStageOnTheThirteenthTick)
{
    struct Tick {
        int selector;
        bool timerOn;
        bool menuRestart;
    };
    // Row k - 1 holds what tick k must leave. Odd ticks select 2 and even ones 1 up to tick 12;
    // tick 13 sets the selector to 0, stops the timer and enables the menu's restart.
    const Tick ticks[] = {{2, true, false}, {1, true, false}, {2, true, false}, {1, true, false},
                          {2, true, false}, {1, true, false}, {2, true, false}, {1, true, false},
                          {2, true, false}, {1, true, false}, {2, true, false}, {1, true, false},
                          {0, false, true}};
    PerfectResult();
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(testing::Message() << "tick " << k);
        OnTimer1(g);
        const Tick& expected = ticks[k - 1];
        EXPECT_EQ(s.ShokyuClear, expected.selector);
        EXPECT_EQ(s.JokyuClear, 0);
        EXPECT_EQ(s.ClearTicks, k);
        EXPECT_EQ(w.Timer1.enabled(), expected.timerOn);
        EXPECT_EQ(w.MnuMoitido.enabled(), expected.menuRestart);
        EXPECT_FALSE(w.PicRogo.visible());
        EXPECT_EQ(w.ImgJokyu.visible(), k == 13);
        EXPECT_EQ(w.ImgShokyu.visible(), k != 13);
    }
}

TEST_F(ClearSequenceTest, TheStageChangeEmptiesTheBoardAndOffersOnePieceAtTheTraysFirstPlace)
{
    PerfectResult();
    // Any value but 1 would do: it makes the reset visible.
    s.TryCount = 4;
    for (int k = 1; k <= 12; ++k) OnTimer1(g);
    // Twelve ticks stop just short of the change, so the log then holds only what the thirteenth
    // calls.
    log.clear();
    OnTimer1(g);
    EXPECT_EQ(s.TryCount, 1);
    EXPECT_EQ(w.Label9.caption(), " 1");
    EXPECT_EQ(w.Label7.caption(), "16");
    EXPECT_FALSE(w.Label1.visible());
    EXPECT_FALSE(w.Label2.visible());
    EXPECT_TRUE(w.Pic1.visible());
    EXPECT_EQ(s.PlacedCount, 0);
    EXPECT_EQ(std::count(s.CellPiece.begin(), s.CellPiece.end(), game::kEmptyCell), game::kPieces);
    EXPECT_EQ(log, testsupport::RecordingCallLog{"cls"});
    for (int n = 0; n < game::kPieces; ++n) {
        SCOPED_TRACE(testing::Message() << "piece " << n);
        // The piece on offer is read from the state, not assumed. It alone is shown, at (320, 52);
        // the others are hidden and moved to (610, 30).
        const bool offered = n == s.PresentedPiece;
        EXPECT_EQ(s.PieceShown[n], offered);
        EXPECT_EQ(w.Pic2(n).left(), offered ? 320 : 610);
        EXPECT_EQ(w.Pic2(n).top(), offered ? 52 : 30);
    }
}

TEST_F(ClearSequenceTest, GameClearShowsTheLogoAtTickSevenTheChoicesAtThirteenAndStopsAtFourteen)
{
    struct Tick {
        int selector;
        bool logo;
        bool choices;
        bool timerOn;
    };
    // Here the alternation runs on through tick 13, which still selects 2 while the choices
    // appear; the selector goes to 0 and the timer stops only at tick 14.
    const Tick ticks[] = {{2, false, false, true}, {1, false, false, true}, {2, false, false, true},
                          {1, false, false, true}, {2, false, false, true}, {1, false, false, true},
                          {2, true, false, true},  {1, true, false, true},  {2, true, false, true},
                          {1, true, false, true},  {2, true, false, true},  {1, true, false, true},
                          {2, true, true, true},   {0, true, true, false}};
    // This runs thirteen ticks of its own, so k below counts only those after the second perfect
    // result.
    ClearBeginnerStage();
    PerfectResult();
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(testing::Message() << "tick " << k);
        OnTimer1(g);
        const Tick& expected = ticks[k - 1];
        EXPECT_EQ(s.JokyuClear, expected.selector);
        EXPECT_EQ(s.ShokyuClear, 0);
        EXPECT_EQ(w.PicRogo.visible(), expected.logo);
        EXPECT_EQ(w.CmdStart.visible(), expected.choices);
        EXPECT_EQ(w.CmdMoitido.visible(), expected.choices);
        EXPECT_EQ(w.CmdEnd.visible(), expected.choices);
        EXPECT_EQ(w.Timer1.enabled(), expected.timerOn);
        EXPECT_FALSE(w.MnuMoitido.enabled());
        EXPECT_TRUE(w.ImgJokyu.visible());
    }
    EXPECT_EQ(w.CmdStart.caption(), "別の絵で最初から");
    EXPECT_EQ(w.CmdMoitido.caption(), "同じ絵で最初から");
    EXPECT_TRUE(w.Label1.visible());
    EXPECT_TRUE(w.Label2.visible());
}

// The timer runs on when a new picture is opened mid-animation; its later
// ticks then act on the beginner stage the new picture starts in.
TEST_F(ClearSequenceTest, APictureOpenedDuringTheGameClearAnimationLeavesNoFrameBehind)
{
    ClearBeginnerStage();
    PerfectResult();
    for (int k = 1; k <= 5; ++k) OnTimer1(g);
    // A frame must be on when the new picture comes, or the last check would prove nothing.
    ASSERT_NE(s.JokyuClear, 0);

    StartGame(400, 300);
    // The count is not started over by the new picture: five ticks before it and eight after make
    // the thirteen that change the stage.
    for (int k = 6; k <= 13; ++k) OnTimer1(g);

    EXPECT_TRUE(w.ImgJokyu.visible()) << "the thirteenth tick changes the stage";
    EXPECT_FALSE(w.Timer1.enabled());
    EXPECT_EQ(s.ShokyuClear, 0);
    EXPECT_EQ(s.JokyuClear, 0);
}

}  // namespace
}  // namespace gametest
