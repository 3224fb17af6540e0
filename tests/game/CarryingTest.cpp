/*
 * Drives the mouse handlers directly with window coordinates and checks the game state, the
 * controls and the call log they leave behind. A press on a piece hides it and switches the form
 * to the custom pointer, which is what Carrying() reads. A release then fills a cell or brings the
 * piece back, and a move onto the window's edge ends the carry. Table tests call NewGame for each
 * row, so that no carry, placed piece or pointer is left over from the row before.
 */
#include <algorithm>

#include "game/Carrying.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using game::OnMouseDown;
using game::OnMouseMove;
using game::OnMouseUp;

class CarryingTest : public GameFixture {};

// The tray runs from (320, 52) to (606, 338) inclusive; with 70 × 70 pieces
// each place is hit on 71 pixels, so the column between neighbours is no one's.
TEST_F(CarryingTest, PressPicksUpOnlyThePieceWhosePlaceHoldsThePoint)
{
    struct Case {
        float x, y;
        int carried;  // -1: nothing picked up
    };
    // Places repeat every 72 pixels, a 70-pixel piece plus two. Piece 0 covers x 320 to 390 and
    // piece 1 starts at 392, so 391 hits nothing; piece 15 starts at (536, 268) and ends at (606,
    // 338).
    const Case cases[] = {{320, 52, 0}, {607, 100, -1}, {500, 339, -1}, {391, 100, -1},
                          {390, 122, 0}, {392, 52, 1},  {606, 338, 15}};
    for (const Case& c : cases) {
        NewGame(280, 280);
        // None of the presses listed would select 7, so a miss that still wrote SelectedPiece
        // would show.
        s.SelectedPiece = 7;
        OnMouseDown(g, c.x, c.y);
        SCOPED_TRACE(testing::Message() << "press at " << c.x << ", " << c.y);
        if (c.carried < 0) {
            EXPECT_FALSE(Carrying());
            EXPECT_EQ(s.SelectedPiece, 7);
            EXPECT_EQ(std::count(s.PieceShown.begin(), s.PieceShown.end(), false), 0);
        } else {
            EXPECT_TRUE(Carrying());
            EXPECT_EQ(s.SelectedPiece, c.carried);
            EXPECT_FALSE(s.PieceShown[c.carried]);
            EXPECT_EQ(std::count(s.PieceShown.begin(), s.PieceShown.end(), false), 1);
        }
    }
}

TEST_F(CarryingTest, PickUpHidesTheRestartButtonsAndClearsTheWindow)
{
    // Both buttons are shown and the log emptied first, so what is checked below can only come
    // from the press.
    w.CmdMoitido.show();
    w.CmdEnd.show();
    log.clear();
    OnMouseDown(g, 330, 60);
    EXPECT_FALSE(w.CmdMoitido.visible());
    EXPECT_FALSE(w.CmdEnd.visible());
    EXPECT_EQ(log, testsupport::RecordingCallLog{"cls"});
}

TEST_F(CarryingTest, APutPiecesTrayPlacePicksNothingUp)
{
    // Piece 0 goes into cell 5, which leaves its tray place at (320, 52) with nothing to pick up.
    DropFromTray(0, 5);
    OnMouseDown(g, 320, 52);
    EXPECT_FALSE(Carrying());
    EXPECT_EQ(s.SelectedPiece, 0);
    EXPECT_FALSE(s.PieceShown[0]);
}

TEST_F(CarryingTest, TwoPlaceholdersOnOnePointAreBothHiddenAndTheHigherIsCarried)
{
    // Placeholder 9 is laid over piece 0's place, so the press at (330, 60) falls inside both.
    w.Pic2(9).move(320, 52);
    OnMouseDown(g, 330, 60);
    EXPECT_TRUE(Carrying());
    EXPECT_EQ(s.SelectedPiece, 9);
    EXPECT_FALSE(s.PieceShown[0]);
    EXPECT_FALSE(s.PieceShown[9]);
}

// Board at (19, 52), 282 × 282 with 70 × 70 cells: L = 19, W = 282, CW = 70.
TEST_F(CarryingTest, ReleaseColumnFollowsTheBoardEdgesAndCellBounds)
{
    struct Case {
        float x;
        int cell;  // -1: the carry is cancelled
    };
    // With y at 100 the release stays in the top row, so the cell equals the column. The board
    // takes x from L - 1 = 18 to L + W = 301, and column 0 ends at L + CW = 89, so 90 already
    // belongs to column 1.
    const Case cases[] = {{19 - 1, 0}, {19 - 2, -1}, {19 + 282, 3}, {19 + 70, 0}, {19 + 70 + 1, 1},
                          {19 + 282 + 1, -1}};
    for (const Case& c : cases) {
        NewGame(280, 280);
        SCOPED_TRACE(testing::Message() << "release at x " << c.x);
        // Tray place 5 is column 1, row 1 and starts at (392, 124), so this point lies inside it.
        OnMouseDown(g, 400, 130);  // piece 5
        OnMouseUp(g, c.x, 100);
        EXPECT_FALSE(Carrying());
        if (c.cell < 0) {
            EXPECT_TRUE(s.PieceShown[5]);
            EXPECT_EQ(s.PlacedCount, 0);
            EXPECT_TRUE(w.CmdStart.visible());
            EXPECT_EQ(w.Pic1.mousePointer(), forms::kDefaultPointer);
        } else {
            EXPECT_EQ(s.CellPiece[c.cell], 5);
            EXPECT_EQ(s.PlacedCount, 1);
        }
    }
}

// A 640 × 480 picture: 70 × 52 cells, the board 282 × 210, its rectangle x 18
// to 301 and y 51 to 262.
TEST_F(CarryingTest, ReleaseOnALandscapeBoardSnapsToTheCellOrigin)
{
    struct Case {
        float x, y;
        int cell;  // -1: cancelled
        float dropX, dropY;
    };
    // Cell n has column n % 4 and row n / 4, with its origin at (20 + 70 × column, 53 + 52 × row).
    // A release at (200, 120) falls in column 2, row 1: cell 6, origin (160, 105). The last four
    // rows each lie one pixel past a different edge.
    const Case cases[] = {
        {18, 51, 0, 20, 53},     {89, 104, 0, 20, 53},    {90, 105, 5, 90, 105},   {200, 120, 6, 160, 105},
        {159, 156, 5, 90, 105},  {229, 208, 10, 160, 157}, {230, 209, 15, 230, 209}, {301, 262, 15, 230, 209},
        {302, 100, -1, 0, 0},    {17, 100, -1, 0, 0},     {100, 50, -1, 0, 0},     {100, 263, -1, 0, 0},
    };
    for (const Case& c : cases) {
        NewGame(640, 480);
        SCOPED_TRACE(testing::Message() << "release at " << c.x << ", " << c.y);
        OnMouseDown(g, 320, 52);
        OnMouseUp(g, c.x, c.y);
        EXPECT_FALSE(Carrying());
        if (c.cell < 0) {
            EXPECT_TRUE(s.PieceShown[0]);
            EXPECT_EQ(w.Pic2(0).left(), 320);
            EXPECT_EQ(s.PlacedCount, 0);
            // A cancelled row has no drop to check, and its cell of -1 must not index CellPiece.
            continue;
        }
        EXPECT_EQ(s.DropX, c.dropX);
        EXPECT_EQ(s.DropY, c.dropY);
        EXPECT_EQ(s.CellPiece[c.cell], 0);
        EXPECT_EQ(w.Pic2(0).left(), c.dropX);
        EXPECT_EQ(w.Pic2(0).top(), c.dropY);
        EXPECT_TRUE(s.PiecePlaced[0]);
        EXPECT_FALSE(s.PieceShown[0]);
        EXPECT_EQ(s.PlacedCount, 1);
        EXPECT_EQ(w.Label7.caption(), " 15");
        EXPECT_FALSE(w.CmdStart.visible());
        EXPECT_EQ(w.Pic1.mousePointer(), forms::kCustomPointer);
    }
}

TEST_F(CarryingTest, ReleaseOnATakenCellSendsThePieceBackButStillHidesPictureLoading)
{
    DropFromTray(0, 6);
    // The first drop has already hidden CmdStart and set the custom pointer. Undoing both lets the
    // checks below show that the refused second drop does it again.
    w.CmdStart.show();
    w.Pic1.setMousePointer(forms::kDefaultPointer);
    DropFromTray(1, 6);
    EXPECT_FALSE(Carrying());
    EXPECT_EQ(s.CellPiece[6], 0);
    EXPECT_TRUE(s.PieceShown[1]);
    EXPECT_FALSE(s.PiecePlaced[1]);
    EXPECT_EQ(w.Pic2(1).left(), TrayPlace(1).x);
    EXPECT_EQ(s.PlacedCount, 1);
    EXPECT_EQ(w.Label7.caption(), " 15");
    EXPECT_FALSE(w.CmdStart.visible());
    EXPECT_EQ(w.Pic1.mousePointer(), forms::kCustomPointer);
}

// The client area is 634 × 404; its first row and column count as outside.
TEST_F(CarryingTest, LeavingTheClientAreaEndsTheCarry)
{
    struct Case {
        float x, y;
        bool ends;
    };
    const Case cases[] = {{0, 100, true}, {634, 100, true}, {100, 0, true}, {100, 404, true}, {1, 1, false},
                          {633, 403, false}};
    for (const Case& c : cases) {
        NewGame(280, 280);
        SCOPED_TRACE(testing::Message() << "move to " << c.x << ", " << c.y);
        OnMouseDown(g, 320, 52);
        OnMouseMove(g, c.x, c.y);
        // Leaving must both end the carry and show piece 0 again; at (1, 1) and (633, 403) the
        // piece stays carried and hidden.
        EXPECT_EQ(Carrying(), !c.ends);
        EXPECT_EQ(s.PieceShown[0], c.ends);
    }
}

TEST_F(CarryingTest, TheReleaseAfterLeavingTheWindowDoesNothing)
{
    OnMouseDown(g, 320, 52);
    // This move ends the carry. The release at (100, 100) lies over cell 1, where piece 0 would
    // land if it were still carried.
    OnMouseMove(g, 0, 100);
    w.CmdStart.show();
    OnMouseUp(g, 100, 100);
    EXPECT_EQ(s.PlacedCount, 0);
    EXPECT_EQ(std::count(s.CellPiece.begin(), s.CellPiece.end(), game::kEmptyCell), game::kPieces);
    EXPECT_TRUE(w.CmdStart.visible());
    EXPECT_EQ(w.Pic1.mousePointer(), forms::kDefaultPointer);
}

TEST_F(CarryingTest, MovesWithoutACarryChangeNothing)
{
    OnMouseMove(g, 0, 0);
    // Looks like a carry of piece 3 in the game state, but without the custom pointer. During a
    // carry the move to (0, 0) would show the piece again, so it must stay hidden here.
    s.PieceShown[3] = false;
    s.SelectedPiece = 3;
    OnMouseMove(g, 0, 0);
    EXPECT_FALSE(s.PieceShown[3]);
}

TEST_F(CarryingTest, AutoBecomesAvailableFromTheThirteenthPieceAndShowAtTheSixteenth)
{
    for (int n = 0; n < game::kPieces; ++n) {
        // Piece n goes into cell 15 - n, which is never its own, so the buttons are shown to
        // follow the number of pieces put and not whether they are right.
        DropFromTray(n, 15 - n);
        const int placed = n + 1;
        SCOPED_TRACE(testing::Message() << placed << " placed");
        EXPECT_EQ(w.CmdJido.enabled(), placed >= 13 && placed <= 15);
        EXPECT_EQ(w.CmdHyoji.enabled(), placed == 16);
    }
    EXPECT_EQ(w.Label7.caption(), " 0");
}

}  // namespace
}  // namespace gametest
