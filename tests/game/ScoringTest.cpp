/*
 * Checks the result step and the automatic placing of the last pieces. The scoring tests mostly
 * write a full board straight into the state, click the result button and compare score, comment,
 * buttons, jingle and timer; the placing tests drop thirteen pieces and let the game put the other
 * three. Services, screen drawing and watched controls write into one shared log, so a test can
 * check the order of steps across all of them. That log is cleared just before the click that is
 * to be examined.
 */
#include <algorithm>
#include <string>

#include "game/AutoPlacing.h"
#include "game/ResultStep.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using game::OnCmdHyojiClick;
using game::OnCmdJidoClick;

class ScoringTest : public GameFixture {
protected:
    // A full board with exactly the first `right` cells holding their own piece.
    void FillBoard(int right)
    {
        for (int n = 0; n < game::kPieces; ++n) {
            // From `right` on, a cell holds the number after its own, which can never be its own.
            // With `right` at 14, cell 14 holds piece 15 and cell 15 holds piece 0, so piece 0 is
            // on the board twice; the score counts matches cell by cell and does not mind.
            s.CellPiece[n] = static_cast<std::int16_t>(n < right ? n : (n + 1) % game::kPieces);
        }
        // No piece is really dropped here, so the count and the button have to be brought into
        // line with the full board by hand.
        s.PlacedCount = 16;
        w.CmdHyoji.setEnabled(true);
    }

    int ShownCount() const { return static_cast<int>(std::count(s.PieceShown.begin(), s.PieceShown.end(), true)); }
};

// Logs a control's changes of visibility into the same log as the services and the screen.
class VisibilityLog final : public forms::ControlObserver {
public:
    // Keeps references, so the control and the log must both outlive this object. The present
    // visibility is noted without being logged; entries start with the first change after it.
    VisibilityLog(forms::Control& control, testsupport::RecordingCallLog& log)
        : control_(control), log_(log), visible_(control.visible())
    {
        control_.addObserver(this);
    }
    // The control holds a pointer to this observer, which must be taken back before the object is
    // gone.
    ~VisibilityLog() override { control_.removeObserver(this); }

    void controlChanged(forms::Control& control) override
    {
        // Controls report other changes too, and these must not reach the log. Comparing with the
        // last known value also drops repeated calls that leave the visibility as it was.
        if (control.visible() == visible_) return;
        visible_ = control.visible();
        log_.push_back(control.name() + (visible_ ? " shown" : " hidden"));
    }

private:
    forms::Control& control_;
    testsupport::RecordingCallLog& log_;
    bool visible_;
};

TEST_F(ScoringTest, ScoreAndCommentFollowTheCountOfRightPieces)
{
    struct Case {
        int right;
        const char* score;
        const char* comment;  // nullptr: a perfect result has none
    };
    const char* const kTwoLines = "努力が\r足りません！！";
    // The percentage is rounded, with exact halves going to the even number: 2/16 is 12.5 and
    // gives 12, 6/16 is 37.5 and gives 38, 10/16 is 62.5 and gives 62. The comment changes after
    // 4, 8 and 12 right pieces, and 16 has none.
    const Case cases[] = {
        {0, " 0/16 = 0%", kTwoLines},           {1, " 1/16 = 6%", kTwoLines},
        {2, " 2/16 = 12%", kTwoLines},          {3, " 3/16 = 19%", kTwoLines},
        {4, " 4/16 = 25%", kTwoLines},          {5, " 5/16 = 31%", "もうひとがんばり！！"},
        {6, " 6/16 = 38%", "もうひとがんばり！！"}, {7, " 7/16 = 44%", "もうひとがんばり！！"},
        {8, " 8/16 = 50%", "もうひとがんばり！！"}, {9, " 9/16 = 56%", "残念！！"},
        {10, " 10/16 = 62%", "残念！！"},         {11, " 11/16 = 69%", "残念！！"},
        {12, " 12/16 = 75%", "残念！！"},         {13, " 13/16 = 81%", "あと一歩！！"},
        {14, " 14/16 = 88%", "あと一歩！！"},      {15, " 15/16 = 94%", "あと一歩！！"},
        {16, " 16/16 = 100%", nullptr},
    };
    for (const Case& c : cases) {
        NewGame(280, 280);
        FillBoard(c.right);
        // Leaves just the jingle of this round's result for the checks below.
        media.jingles.clear();
        OnCmdHyojiClick(g);
        SCOPED_TRACE(testing::Message() << c.right << " right");
        EXPECT_EQ(s.CorrectCount, c.right);
        EXPECT_EQ(w.Label1.caption(), "正解率");
        EXPECT_EQ(w.Label1.fontSize(), 18);
        EXPECT_TRUE(w.Label1.visible());
        EXPECT_EQ(w.Label2.caption(), c.score);
        EXPECT_TRUE(w.Label2.visible());
        EXPECT_FALSE(w.CmdHyoji.enabled());
        EXPECT_EQ(ShownCount(), 16);
        if (c.comment) {
            EXPECT_EQ(w.Label4.caption(), c.comment);
            EXPECT_TRUE(w.Label4.visible());
            EXPECT_EQ(w.Label4.fontSize(), 20);
            EXPECT_EQ(media.jingles, std::vector<int>{0});
            EXPECT_FALSE(w.Timer1.enabled());
        } else {
            EXPECT_FALSE(w.Label4.visible());
            EXPECT_EQ(media.jingles, std::vector<int>{1});
        }
    }
}

// The music must stop before anything of the result shows.
TEST_F(ScoringTest, ResultPausesTheMusicFirstThenFramesTheBoardsPlace)
{
    FillBoard(3);
    const VisibilityLog boardLog(w.Pic1, log);
    log.clear();
    OnCmdHyojiClick(g);
    // The board is 282 × 282 at (19, 52): the outline runs along its outermost pixels.
    const testsupport::RecordingCallLog expected{"result pause", "Pic1 hidden", "line 19 52 300 333 color 0 box",
                                                 "jingle 0"};
    // The right and bottom edges are 19 + 282 - 1 = 300 and 52 + 282 - 1 = 333. Comparing the
    // whole log fixes the order and also rules out extra steps in between.
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(w.Pic1.visible());
}

TEST_F(ScoringTest, AFailureOffersOnceMoreAndQuitAndTheAnswerOnlyInTheAdvancedStage)
{
    for (const bool advanced : {false, true}) {
        NewGame(280, 280);
        if (advanced) ClearBeginnerStage();
        FillBoard(7);
        // Caption and visibility are set to something other than a failure in the advanced stage
        // should leave, so the result step has to write them itself.
        w.CmdMoitido.setCaption("同じ絵で最初から");
        w.CmdStart.hide();
        OnCmdHyojiClick(g);
        SCOPED_TRACE(advanced ? "advanced" : "beginner");
        EXPECT_EQ(w.CmdMoitido.caption(), "もう一度");
        EXPECT_TRUE(w.CmdMoitido.visible());
        EXPECT_TRUE(w.CmdEnd.visible());
        EXPECT_EQ(w.CmdStart.visible(), advanced);
        // In the beginner stage the start button stays hidden and keeps the caption from the
        // set-up.
        EXPECT_EQ(w.CmdStart.caption(), advanced ? "正解表示" : "ピクチャ読み込み");
    }
}

TEST_F(ScoringTest, APerfectResultLoadsTheStagesClearFramesAndStartsTheTimer)
{
    struct Case {
        bool advanced;
        int jingle;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {false, 1, "data/初級クリア(1).bmp", "data/初級クリア(1)2.bmp"},
        {true, 2, "data/ゲームクリア(1).bmp", "data/ゲームクリア(1)2.bmp"},
    };
    for (const Case& c : cases) {
        NewGame(280, 280);
        if (c.advanced) ClearBeginnerStage();
        SCOPED_TRACE(c.advanced ? "advanced" : "beginner");
        media.jingles.clear();
        media.clearFrames.clear();
        // A leftover count, to show that a clear starts its ticks again from 0.
        s.ClearTicks = 9;
        FillBoard(16);
        OnCmdHyojiClick(g);
        EXPECT_EQ(media.jingles, std::vector<int>{c.jingle});
        ASSERT_EQ(media.clearFrames.size(), 1u);
        EXPECT_EQ(media.clearFrames[0].first, std::string("/opt/soratopi/") + c.first);
        EXPECT_EQ(media.clearFrames[0].second, std::string("/opt/soratopi/") + c.second);
        // Just one of the two flags is up: by the time the advanced stage is won, the flag of the
        // beginner clear is back at 0.
        EXPECT_EQ(s.ShokyuClear, c.advanced ? 0 : 1);
        EXPECT_EQ(s.JokyuClear, c.advanced ? 1 : 0);
        EXPECT_EQ(s.ClearTicks, 0);
        EXPECT_TRUE(w.Timer1.enabled());
        EXPECT_FALSE(w.CmdMoitido.visible());
        EXPECT_FALSE(w.CmdEnd.visible());
    }
}

TEST_F(ScoringTest, AutoPlacingPutsTheRemainingPiecesIntoTheLowestFreeCellsInNumberOrder)
{
    // Left out are pieces 2, 9 and 15 and cells 4, 10 and 11. Pairing both in rising order gives
    // piece 2 to cell 4, 9 to 10 and 15 to 11.
    const int pieces[] = {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14};
    const int cells[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 12, 13, 14, 15};
    for (int i = 0; i < 13; ++i) DropFromTray(pieces[i], cells[i]);
    ASSERT_TRUE(w.CmdJido.enabled());
    log.clear();
    OnCmdJidoClick(g);
    for (const auto [piece, cell] : {std::pair{2, 4}, std::pair{9, 10}, std::pair{15, 11}}) {
        SCOPED_TRACE(testing::Message() << "piece " << piece);
        EXPECT_EQ(s.CellPiece[cell], piece);
        EXPECT_EQ(w.Pic2(piece).left(), CellPlace(cell).x);
        EXPECT_EQ(w.Pic2(piece).top(), CellPlace(cell).y);
        EXPECT_FALSE(s.PieceShown[piece]);
        // Automatic placing fills the cell and moves the picture, but does not mark the piece as
        // placed the way a player's drop does.
        EXPECT_FALSE(s.PiecePlaced[piece]);
    }
    // One redraw of the screen for each of the three pieces, and nothing else in the log.
    EXPECT_EQ(log, testsupport::RecordingCallLog(3, "refresh"));
    EXPECT_EQ(s.PlacedCount, 16);
    EXPECT_EQ(w.Label7.caption(), " 0");
    EXPECT_FALSE(w.CmdJido.enabled());
    EXPECT_TRUE(w.CmdHyoji.enabled());
}

// In the advanced stage the offered piece and the pieces still waiting unseen are put alike.
TEST_F(ScoringTest, AutoPlacingInTheAdvancedStageFillsTheBoardWithHiddenPieces)
{
    ClearBeginnerStage();
    // Fills cells 15 down to 3, which leaves cells 0, 1 and 2 free.
    for (int cell = 0; cell < 13; ++cell) DropPresented(15 - cell);
    const int drawsBefore = random.draws;
    OnCmdJidoClick(g);
    EXPECT_EQ(std::count(s.CellPiece.begin(), s.CellPiece.end(), game::kEmptyCell), 0);
    for (int cell = 0; cell < game::kPieces; ++cell) {
        // Which pieces are left depends on the draws, so the test looks up each cell's piece and
        // checks that its picture lies there.
        const int piece = s.CellPiece[cell];
        EXPECT_EQ(w.Pic2(piece).left(), CellPlace(cell).x);
        EXPECT_EQ(w.Pic2(piece).top(), CellPlace(cell).y);
    }
    EXPECT_EQ(ShownCount(), 0);
    // An unchanged count means that no further piece was offered while the board was being filled.
    EXPECT_EQ(random.draws, drawsBefore);
    EXPECT_TRUE(w.CmdHyoji.enabled());
}

}  // namespace
}  // namespace gametest
