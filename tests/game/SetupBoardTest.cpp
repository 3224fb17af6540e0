/*
 * Checks how a picture's size is turned into cell sizes, board size and piece places, and what the
 * set-up and the plain reset do to the window and the state. Each test builds its own form,
 * applies the design to it, puts picture size or leftover values into a fresh state and makes a
 * single call. The layout cases run as one parameterised test over a table of sizes; the other two
 * start from values of a finished game, so that whatever is not reset shows.
 */
#include <gtest/gtest.h>

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/BoardGeometry.h"

namespace {

// A picture size with the layout expected from it. Piece 15 is in the last row and column, so its
// place contains three full steps in both directions and shows an error in the cell size or in the
// gap.
struct LayoutCase {
    int picWidth, picHeight;
    int cellWidth, cellHeight;
    int boardWidth, boardHeight;
    float cell15X, cell15Y;
    float tray15X, tray15Y;
};

// GoogleTest finds this by its name and prints the picture size for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.picWidth << " x " << c.picHeight; }

class SetupBoardLayout : public ::testing::TestWithParam<LayoutCase> {};

// Long sides of 280 or more are scaled to four 70-pixel pieces, shorter ones
// shown at their own size; every quotient is rounded down.
TEST_P(SetupBoardLayout, sizesCellsBoardAndPlacesFromThePictureSize)
{
    const LayoutCase c = GetParam();
    game::Form1 w;
    app::ApplyDesign(w);
    game::GameState s;
    s.PicWidth = c.picWidth;
    s.PicHeight = c.picHeight;

    game::SetupBoard(w, s);

    EXPECT_EQ(s.CellWidth, c.cellWidth);
    EXPECT_EQ(s.CellHeight, c.cellHeight);
    EXPECT_EQ(w.Pic1.width(), c.boardWidth);
    EXPECT_EQ(w.Pic1.height(), c.boardHeight);
    // Needs the board and cell sizes that SetupBoard has just worked out, so it cannot be moved
    // above that call.
    const game::Point cell15 = game::CellOrigin(15, w.Pic1, s.CellWidth, s.CellHeight);
    EXPECT_EQ(cell15.x, c.cell15X);
    EXPECT_EQ(cell15.y, c.cell15Y);
    EXPECT_EQ(w.Pic2(15).left(), c.tray15X);
    EXPECT_EQ(w.Pic2(15).top(), c.tray15Y);
    EXPECT_EQ(w.Pic2(15).width(), c.cellWidth);
    EXPECT_EQ(w.Pic2(15).height(), c.cellHeight);
}

// Take 400 x 300: the long side gives cells of 70, the short one 70 * 300 / 400 = 52.5, rounded
// down to 52. The board is four cells plus 2 pixels, 282 x 210. Cell 15 begins at 20 + 3 * 70 =
// 230 and 53 + 3 * 52 = 209. Tray places are 2 pixels further apart than the cells, so piece 15
// lies at 320 + 3 * 72 = 536 and 52 + 3 * 54 = 214. At 279 x 279 nothing is scaled and 279 / 4
// gives 69.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SetupBoardLayout,
                         ::testing::Values(LayoutCase{400, 300, 70, 52, 282, 210, 230, 209, 536, 214},
                                           LayoutCase{200, 300, 46, 70, 186, 282, 158, 263, 464, 268},
                                           LayoutCase{280, 280, 70, 70, 282, 282, 230, 263, 536, 268},
                                           LayoutCase{279, 279, 69, 69, 278, 278, 227, 260, 533, 265},
                                           LayoutCase{300, 279, 70, 65, 282, 262, 230, 248, 536, 253},
                                           LayoutCase{279, 300, 65, 70, 262, 282, 215, 263, 521, 268},
                                           LayoutCase{250, 279, 62, 69, 250, 278, 206, 260, 512, 265},
                                           LayoutCase{200, 150, 50, 37, 202, 150, 170, 164, 476, 169},
                                           LayoutCase{634, 404, 70, 44, 282, 178, 230, 185, 536, 190}));

// Pictures too thin to give a piece a pixel in one direction get cells of size 0 there.
INSTANTIATE_TEST_SUITE_P(DegeneratePictures, SetupBoardLayout,
                         ::testing::Values(LayoutCase{3, 3, 0, 0, 2, 2, 20, 53, 326, 58},
                                           LayoutCase{1000, 10, 70, 0, 282, 2, 230, 53, 536, 58},
                                           LayoutCase{10, 1000, 0, 70, 2, 282, 20, 263, 326, 268}));

TEST(SetupBoard, putsTheWindowIntoTheFirstAttemptOfTheBeginnerStage)
{
    game::Form1 w;
    app::ApplyDesign(w);
    game::GameState s;
    s.PicWidth = 400;
    s.PicHeight = 300;
    // As after a won game: result shown, advanced stage, buttons out.
    w.ImgJokyu.show();
    w.ImgShokyu.hide();
    w.Label1.show();
    w.Label2.show();
    w.Label4.show();
    w.PicRogo.show();
    w.CmdMoitido.show();
    w.CmdMoitido.setCaption("同じ絵で最初から");
    w.CmdEnd.show();
    w.CmdStart.setCaption("別の絵で最初から");
    w.CmdHyoji.setEnabled(true);
    w.MnuMoitido.setEnabled(false);
    // Piece 3 in every cell and a full count stand for a board left over from the game before.
    s.CellPiece.fill(3);
    s.PlacedCount = 16;

    game::SetupBoard(w, s);

    EXPECT_TRUE(w.ImgShokyu.visible());
    EXPECT_FALSE(w.ImgJokyu.visible());
    const std::initializer_list<const forms::Control*> hiddenControls{&w.Label1,  &w.Label2,     &w.Label4,
                                                                      &w.PicRogo, &w.CmdMoitido, &w.CmdEnd};
    for (const forms::Control* hidden : hiddenControls)
        EXPECT_FALSE(hidden->visible()) << hidden->name();
    EXPECT_EQ(w.CmdMoitido.caption(), "もう一度");
    EXPECT_EQ(w.CmdStart.caption(), "ピクチャ読み込み");
    EXPECT_TRUE(w.CmdStart.visible());
    EXPECT_TRUE(w.MnuMoitido.enabled());
    EXPECT_TRUE(w.CmdHyoji.enabled()) << "the set-up leaves 表示 as it was";
    EXPECT_FALSE(w.CmdJido.enabled());
    EXPECT_TRUE(w.Pic1.visible());
    EXPECT_TRUE(w.Label5.visible());
    EXPECT_EQ(w.Label7.caption(), "16");
    EXPECT_EQ(w.Label9.caption(), " 1");
    EXPECT_EQ(s.TryCount, 1);
    EXPECT_EQ(s.PlacedCount, 0);
    for (int n = 0; n < game::kPieces; ++n) {
        EXPECT_EQ(s.CellPiece[n], game::kEmptyCell);
        EXPECT_FALSE(s.PiecePlaced[n]);
    }
}

TEST(ResetBoard, emptiesTheBoardAndLeavesTheRemainingCountBlank)
{
    game::Form1 w;
    app::ApplyDesign(w);
    game::GameState s;
    s.PieceShown.fill(true);
    s.PiecePlaced.fill(true);
    // 0 is a real piece number, so these cells count as filled and the empty mark has to be a
    // different value.
    s.CellPiece.fill(0);
    s.PlacedCount = 16;
    w.Pic1.hide();
    w.CmdJido.setEnabled(true);
    w.Label7.setCaption(" 0");

    game::ResetBoard(w, s);

    // SetupBoard ends with "16" here, whereas the reset alone leaves the text empty; a caller that
    // wants a number has to write it afterwards.
    EXPECT_EQ(w.Label7.caption(), "");
    EXPECT_TRUE(w.Pic1.visible());
    EXPECT_FALSE(w.CmdJido.enabled());
    EXPECT_EQ(s.PlacedCount, 0);
    for (int n = 0; n < game::kPieces; ++n) {
        EXPECT_EQ(s.CellPiece[n], game::kEmptyCell);
        EXPECT_FALSE(s.PiecePlaced[n]);
        EXPECT_TRUE(s.PieceShown[n]) << "drawing flags are the callers' business";
    }
}

}  // namespace
