/*
 * Plays one long game through both stages, using the same handlers that the buttons and the timer
 * call. Each step starts from the state the step before it left behind, so the order of the calls
 * is part of the test. The closing checks on jingles and pauses cover the whole run at once.
 */
#include <algorithm>

#include "game/ClearSequence.h"
#include "game/Restart.h"
#include "game/ResultStep.h"
#include "game/StartButton.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class WholeGameTest : public GameFixture {
protected:
    int Ticks()
    {
        int ticks = 0;
        // The limit ends the loop if the timer is never switched off; the count of 100 then fails
        // the caller's check.
        while (w.Timer1.enabled() && ticks < 100) {
            game::OnTimer1(g);
            ++ticks;
        }
        return ticks;
    }
};

// A failure, a retry, a beginner clear, an advanced failure with the answer
// shown, a retry, a game clear, and the same picture from the start.
TEST_F(WholeGameTest, AGameRunsFromTheFirstAttemptToAGameClearAndStartsOver)
{
    // Pieces 0 and 1 change places and the rest go home, so 14 of 16 are right: 87.5, shown as
    // 88%.
    for (int n = 0; n < game::kPieces; ++n) DropFromTray(n, n < 2 ? 1 - n : n);
    game::OnCmdHyojiClick(g);
    EXPECT_EQ(w.Label2.caption(), " 14/16 = 88%");
    EXPECT_EQ(w.Label4.caption(), "あと一歩！！");

    game::OnCmdMoitidoClick(g);
    EXPECT_EQ(w.Label9.caption(), " 2");
    EXPECT_TRUE(w.ImgShokyu.visible());

    PlaceAllRight();
    game::OnCmdHyojiClick(g);
    EXPECT_EQ(Ticks(), 13);
    EXPECT_TRUE(w.ImgJokyu.visible());
    EXPECT_EQ(w.Label9.caption(), " 1");

    for (int cell = 0; cell < game::kPieces; ++cell) DropPresented(15 - cell);
    game::OnCmdHyojiClick(g);
    ASSERT_EQ(w.CmdStart.caption(), "正解表示");
    game::OnCmdStartClick(g);
    EXPECT_EQ(w.Pic2(6).left(), CellPlace(6).x);

    game::OnCmdMoitidoClick(g);
    EXPECT_TRUE(w.ImgJokyu.visible());
    EXPECT_EQ(w.Label9.caption(), " 2");

    PlaceAllRight();
    game::OnCmdHyojiClick(g);
    EXPECT_EQ(Ticks(), 14);
    EXPECT_TRUE(w.PicRogo.visible());
    EXPECT_EQ(w.Label2.caption(), " 16/16 = 100%");

    game::OnCmdMoitidoClick(g);
    EXPECT_TRUE(w.ImgShokyu.visible());
    EXPECT_EQ(w.Label9.caption(), " 1");
    EXPECT_TRUE(w.MnuMoitido.enabled());
    EXPECT_FALSE(w.PicRogo.visible());
    EXPECT_EQ(std::count(s.PieceShown.begin(), s.PieceShown.end(), true), game::kPieces);
    EXPECT_EQ(s.JokyuClear, 0);

    // One jingle per result: failure, beginner clear, failure, game clear. The four pauses counted
    // below match them.
    EXPECT_EQ(media.jingles, (std::vector<int>{0, 1, 0, 2}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "result pause"), 4);
}

}  // namespace
}  // namespace gametest
