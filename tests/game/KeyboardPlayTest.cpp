#include <vector>

#include "game/KeyboardPlay.h"
#include "game/Places.h"
#include "game/Restart.h"
#include "game/ResultStep.h"
#include "platform/forms/KeyCodes.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

namespace keys = forms::keys;

class KeyboardPlayTest : public GameFixture {
protected:
    // Presses a key as the form's KeyDown hands it over; returns whether the hand took it.
    bool Press(int key)
    {
        int code = key;
        game::OnKeyDown(g, code);
        game::OnHandKey(g, code);
        return code == keys::kNone;
    }
    void PressAll(std::initializer_list<int> keyCodes)
    {
        for (const int key : keyCodes) Press(key);
    }
    // Walks the hand to a place of the 8 × 4 grid.
    void MoveHandTo(int column, int row)
    {
        while (s.Hand.column < column) Press(keys::kRight);
        while (s.Hand.column > column) Press(keys::kLeft);
        while (s.Hand.row < row) Press(keys::kDown);
        while (s.Hand.row > row) Press(keys::kUp);
    }
    void HandOnTrayPlace(int n) { MoveHandTo(4 + n % 4, n / 4); }
    void HandOnCell(int n) { MoveHandTo(n % 4, n / 4); }

    forms::FrameRect PlaceRect(game::Point origin) const
    {
        return {origin.x, origin.y, static_cast<float>(s.CellWidth), static_cast<float>(s.CellHeight)};
    }
};

// The hand stands on an 8 × 4 grid: board cells left, tray places right; it stops at every edge.
TEST_F(KeyboardPlayTest, ArrowsMoveTheHandOnePlaceAndStopAtTheGridsEdges)
{
    struct Case {
        int column, row, key, toColumn, toRow;
    };
    const Case cases[] = {
        {4, 0, keys::kUp, 4, 0},    {4, 0, keys::kDown, 4, 1},  {4, 0, keys::kLeft, 3, 0},
        {3, 2, keys::kRight, 4, 2}, {0, 0, keys::kLeft, 0, 0},  {0, 0, keys::kUp, 0, 0},
        {0, 3, keys::kDown, 0, 3},  {7, 3, keys::kRight, 7, 3}, {7, 3, keys::kDown, 7, 3},
        {7, 0, keys::kUp, 7, 0},    {7, 0, keys::kLeft, 6, 0},  {0, 3, keys::kUp, 0, 2},
    };
    for (const Case& c : cases) {
        s.Hand.column = c.column;
        s.Hand.row = c.row;
        EXPECT_TRUE(Press(c.key)) << "arrows are the hand's, even at an edge";
        EXPECT_EQ(s.Hand.column, c.toColumn) << c.column << "," << c.row << " key " << c.key;
        EXPECT_EQ(s.Hand.row, c.toRow) << c.column << "," << c.row << " key " << c.key;
    }
}

// Return is the mouse at the centre of the place: a press picks up, the next one drops.
TEST_F(KeyboardPlayTest, ReturnPicksUpFromTheTrayAndDropsIntoTheCellUnderTheHand)
{
    HandOnTrayPlace(5);
    EXPECT_TRUE(Press(keys::kReturn));
    EXPECT_TRUE(Carrying());
    EXPECT_EQ(s.SelectedPiece, 5);
    EXPECT_FALSE(s.PieceShown[5]);

    HandOnCell(10);
    EXPECT_TRUE(Press(keys::kReturn));
    EXPECT_FALSE(Carrying());
    EXPECT_EQ(s.CellPiece[10], 5);
    EXPECT_EQ(w.Pic2(5).left(), CellPlace(10).x);
    EXPECT_EQ(w.Pic2(5).top(), CellPlace(10).y);
    EXPECT_FALSE(s.PieceShown[5]) << "a put piece stays unseen";
    EXPECT_EQ(w.Label7.caption(), " 15");
    EXPECT_FALSE(w.CmdStart.visible());
}

// Nothing under the hand: an emptied tray place or a board cell picks nothing up.
TEST_F(KeyboardPlayTest, ReturnWithNothingUnderTheHandDoesNothing)
{
    DropFromTray(0, 7);
    const game::GameState before = s;
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{4, 0}, {2, 1}, {0, 0}}) {
        MoveHandTo(column, row);
        EXPECT_TRUE(Press(keys::kReturn));
        EXPECT_FALSE(Carrying()) << column << "," << row;
        EXPECT_EQ(s.CellPiece, before.CellPiece);
        EXPECT_EQ(s.PieceShown, before.PieceShown);
        EXPECT_EQ(s.PlacedCount, 1);
    }
    HandOnCell(7);
    Press(keys::kReturn);
    EXPECT_FALSE(Carrying()) << "a put piece cannot be picked up again";
}

// Esc ends a carry as the pointer leaving the window does; without a carry it is not the hand's.
TEST_F(KeyboardPlayTest, EscDuringACarryPutsThePieceBackAndIsLeftAloneOtherwise)
{
    EXPECT_FALSE(Press(keys::kEscape));
    HandOnTrayPlace(3);
    Press(keys::kReturn);
    ASSERT_TRUE(Carrying());
    HandOnCell(0);
    EXPECT_TRUE(Press(keys::kEscape));
    EXPECT_FALSE(Carrying());
    EXPECT_TRUE(s.PieceShown[3]);
    EXPECT_EQ(w.Pic2(3).left(), TrayPlace(3).x) << "the piece shows again in its tray place";
    Press(keys::kReturn);
    EXPECT_EQ(s.CellPiece[0], game::kEmptyCell) << "the release after the carry ended does nothing";
    EXPECT_EQ(s.PlacedCount, 0);
}

// Only the hand's keys are taken from the focused control; M keeps its meaning.
TEST_F(KeyboardPlayTest, TakesOnlyTheHandsKeys)
{
    for (const int key : {keys::kLeft, keys::kRight, keys::kUp, keys::kDown, keys::kReturn})
        EXPECT_TRUE(Press(key)) << key;
    for (const int key : {keys::kSpace, keys::kTab, keys::kM, keys::kF1, int{'A'}})
        EXPECT_FALSE(Press(key)) << key;
}

// The frame comes with the first key, follows the hand, and goes when the mouse moves.
TEST_F(KeyboardPlayTest, TheFrameShowsFromTheFirstKeyUntilTheMouseMoves)
{
    EXPECT_FALSE(w.form.keyboardFrame()) << "a mouse player sees no frame";
    Press(keys::kM);
    EXPECT_FALSE(w.form.keyboardFrame());
    Press(keys::kDown);
    ASSERT_TRUE(w.form.keyboardFrame());
    EXPECT_EQ(*w.form.keyboardFrame(), PlaceRect(TrayPlace(4)));
    PressAll({keys::kLeft, keys::kLeft});
    EXPECT_EQ(*w.form.keyboardFrame(), PlaceRect(CellPlace(6)));
    game::OnPointerMoved(g);
    EXPECT_FALSE(w.form.keyboardFrame());
    Press(keys::kUp);
    EXPECT_EQ(*w.form.keyboardFrame(), PlaceRect(CellPlace(2)));
}

// The result covers the tray with the score: the frame leaves it, and comes
// back with the hand's next key.
TEST_F(KeyboardPlayTest, TheResultTakesTheFrameAwayUntilTheNextKey)
{
    Press(keys::kDown);
    Press(keys::kUp);
    ASSERT_EQ(*w.form.keyboardFrame(), PlaceRect(TrayPlace(0)));
    for (int n = 0; n < game::kPieces; ++n) DropFromTray(n, (n + 1) % game::kPieces);
    game::OnCmdHyojiClick(g);
    EXPECT_FALSE(w.form.keyboardFrame());
    Press(keys::kLeft);
    ASSERT_TRUE(w.form.keyboardFrame());
    EXPECT_EQ(*w.form.keyboardFrame(), PlaceRect(CellPlace(3)));
}

// Every restart, stage change and new picture sends the hand back to tray place 0.
TEST_F(KeyboardPlayTest, TheHandGoesBackToTheTraysFirstPlaceOnEveryNewStart)
{
    auto awayFromHome = [this] { PressAll({keys::kDown, keys::kDown, keys::kLeft}); };
    auto expectHome = [this](const char* when) {
        EXPECT_EQ(s.Hand.column, 4) << when;
        EXPECT_EQ(s.Hand.row, 0) << when;
        ASSERT_TRUE(w.form.keyboardFrame()) << when;
        EXPECT_EQ(*w.form.keyboardFrame(), PlaceRect(TrayPlace(0))) << when;
    };
    awayFromHome();
    StartGame(400, 300);
    expectHome("new picture");
    EXPECT_EQ(w.form.keyboardFrame()->height, 52) << "the frame takes the new cell size";

    awayFromHome();
    game::OnCmdMoitidoClick(g);
    expectHome("restart");

    awayFromHome();
    ClearBeginnerStage();
    expectHome("stage change");
    EXPECT_EQ(*w.form.keyboardFrame(), PlaceRect(game::places::kPresented)) << "on the piece on offer";
}

}  // namespace
}  // namespace gametest
