/*
 * Checks what the retry button, the retry menu item and the start button do once a result is on
 * the screen. A test first brings the game to a failed result, then clicks, and compares the
 * controls, the board state and the attempt count. The captions matter as much as the clicks: the
 * same button keeps or leaves the stage, shows the answer or opens a picture, depending on the
 * text it carries.
 */
#include <algorithm>
#include <initializer_list>

#include "game/Carrying.h"
#include "game/Restart.h"
#include "game/ResultStep.h"
#include "game/StartButton.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class RestartTest : public GameFixture {
protected:
    // A failed result in the current stage: every piece in its neighbour's cell.
    void FailedResult()
    {
        for (int cell = 0; cell < game::kPieces; ++cell) {
            // The stage is read from its picture. The beginner stage takes piece 0 to cell 1 and
            // so on up to piece 15 to cell 0. The advanced stage fills the cells in the same
            // order, but with whichever piece is on offer.
            if (w.ImgJokyu.visible()) {
                DropPresented((cell + 1) % game::kPieces);
            } else {
                DropFromTray(cell, (cell + 1) % game::kPieces);
            }
        }
        game::OnCmdHyojiClick(g);
        // A perfect result leaves this button hidden, so seeing it confirms that the drops really
        // ended in a failure. In the advanced stage that depends on the pieces drawn.
        ASSERT_TRUE(w.CmdMoitido.visible());
    }
};

TEST_F(RestartTest, RestartKeepsOrLeavesTheStageByCaptionAndCountsTheAttempt)
{
    struct Case {
        bool advancedBefore;
        const char* caption;
        std::int16_t tryBefore;
        bool fromMenu;
        bool advancedAfter;
        std::int16_t tryAfter;
        const char* attemptText;
    };
    // "もう一度" keeps the stage and adds one to the count, so 3 becomes 4; "同じ絵で最初から" goes back to
    // the beginner stage with the count at 1, so 5 becomes 1. The count is a 16-bit number, hence
    // the rows at 32766 and 32767. The expected text has a leading space before the number.
    const Case cases[] = {
        {false, "もう一度", 3, false, false, 4, " 4"},
        {false, "もう一度", 3, true, false, 4, " 4"},
        {true, "もう一度", 3, false, true, 4, " 4"},
        {true, "もう一度", 3, true, true, 4, " 4"},
        {false, "同じ絵で最初から", 5, false, false, 1, " 1"},
        {true, "同じ絵で最初から", 5, true, false, 1, " 1"},
        {false, "もう一度", 32766, false, false, 32767, " 32767"},
        {true, "もう一度", 32767, false, true, 32767, " 32767"},  // the count stops rather than wrap
    };
    for (const Case& c : cases) {
        NewGame(280, 280);
        if (c.advancedBefore) ClearBeginnerStage();
        FailedResult();
        // Has to follow FailedResult, because the result step writes its own caption on this
        // button.
        w.CmdMoitido.setCaption(c.caption);
        // The logo is shown and the menu item disabled by hand, so that the checks below can tell
        // whether the restart changes them.
        w.PicRogo.show();
        w.MnuMoitido.setEnabled(false);
        s.TryCount = c.tryBefore;
        SCOPED_TRACE(testing::Message() << (c.advancedBefore ? "advanced, " : "beginner, ") << c.caption << ", "
                                        << c.tryBefore);
        if (c.fromMenu) {
            game::OnMnuMoitidoClick(g);
        } else {
            game::OnCmdMoitidoClick(g);
        }
        EXPECT_EQ(w.ImgJokyu.visible(), c.advancedAfter);
        EXPECT_EQ(w.ImgShokyu.visible(), !c.advancedAfter);
        EXPECT_EQ(s.TryCount, c.tryAfter);
        EXPECT_EQ(w.Label9.caption(), c.attemptText);
        EXPECT_EQ(w.Label7.caption(), "16");
        EXPECT_EQ(w.CmdMoitido.caption(), c.caption);
        for (const forms::Control* control : std::initializer_list<const forms::Control*>{
                 &w.CmdMoitido, &w.CmdEnd, &w.CmdStart, &w.Label1, &w.Label2, &w.Label4, &w.PicRogo}) {
            EXPECT_FALSE(control->visible()) << control->name();
        }
        EXPECT_TRUE(w.Pic1.visible());
        EXPECT_EQ(s.PlacedCount, 0);
        EXPECT_EQ(std::count(s.CellPiece.begin(), s.CellPiece.end(), game::kEmptyCell), game::kPieces);
        // The beginner restart gives the menu back; the advanced one leaves it as it was.
        EXPECT_EQ(w.MnuMoitido.enabled(), !c.advancedAfter);
        for (int n = 0; n < game::kPieces; ++n) {
            SCOPED_TRACE(testing::Message() << "piece " << n);
            if (!c.advancedAfter) {
                EXPECT_TRUE(s.PieceShown[n]);
                EXPECT_EQ(w.Pic2(n).left(), TrayPlace(n).x);
                EXPECT_EQ(w.Pic2(n).top(), TrayPlace(n).y);
            } else {
                const bool offered = n == s.PresentedPiece;
                EXPECT_EQ(s.PieceShown[n], offered);
                // The one offered piece lies at (320, 52), which is also the tray place of piece
                // 0; the other fifteen lie on top of each other at (510, 52).
                EXPECT_EQ(w.Pic2(n).left(), offered ? 320 : 510);
                EXPECT_EQ(w.Pic2(n).top(), 52);
            }
        }
    }
}

// The advanced restart's waiting place lies inside the tray, unseen.
TEST_F(RestartTest, APressOnTheAdvancedWaitingPlacePicksUpTheHighestWaitingPiece)
{
    ClearBeginnerStage();
    FailedResult();
    game::OnCmdMoitidoClick(g);
    // Fifteen pieces share the pressed place and the highest number wins. That is 15, unless 15 is
    // the piece on offer and so lies elsewhere; then it is 14.
    const int highestWaiting = s.PresentedPiece == 15 ? 14 : 15;
    game::OnMouseDown(g, 510, 52);
    EXPECT_TRUE(Carrying());
    EXPECT_EQ(s.SelectedPiece, highestWaiting);
    EXPECT_TRUE(s.PieceShown[s.PresentedPiece]);
}

TEST_F(RestartTest, ShowingTheAnswerLaysEveryPieceIntoItsOwnCellAndKeepsTheScore)
{
    ClearBeginnerStage();
    FailedResult();
    ASSERT_EQ(w.CmdStart.caption(), "正解表示");
    // A copy taken before the click, to be compared with the state after it.
    const auto cells = s.CellPiece;
    const std::string score = w.Label2.caption();
    log.clear();
    game::OnCmdStartClick(g);
    EXPECT_FALSE(w.CmdStart.visible());
    for (int n = 0; n < game::kPieces; ++n) {
        EXPECT_EQ(w.Pic2(n).left(), CellPlace(n).x) << "piece " << n;
        EXPECT_EQ(w.Pic2(n).top(), CellPlace(n).y) << "piece " << n;
    }
    // The answer moves the pictures alone. The cells still record what the player put there, which
    // is why the score stays true to them.
    EXPECT_EQ(s.CellPiece, cells);
    EXPECT_EQ(s.PlacedCount, 16);
    EXPECT_EQ(w.Label2.caption(), score);
    EXPECT_TRUE(w.CmdMoitido.visible());
    EXPECT_TRUE(w.CmdEnd.visible());
    EXPECT_TRUE(log.empty());
}

TEST_F(RestartTest, StartButtonWithAPictureCaptionOnlyOpensAPicture)
{
    for (const char* caption : {"ピクチャ読み込み", "別の絵で最初から"}) {
        NewGame(280, 280);
        w.CmdStart.setCaption(caption);
        log.clear();
        game::OnCmdStartClick(g);
        EXPECT_EQ(log, testsupport::RecordingCallLog{"open picture"}) << caption;
        EXPECT_TRUE(w.CmdStart.visible());
        // Piece 15 still in its tray place shows that the click did not lay out the answer.
        EXPECT_EQ(w.Pic2(15).left(), TrayPlace(15).x);
    }
}

}  // namespace
}  // namespace gametest
