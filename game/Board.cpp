/*
 * Cuts the current picture's size into cells and puts the window and game state at the start of an
 * attempt. SetupBoard runs once the picture's size is in the state: it sizes cells and board, lays
 * out the tray, then calls ResetBoard. ResetBoard also serves the stage change by itself, so it
 * leaves cell sizes, placeholders and the attempt number alone.
 */
#include "game/Board.h"

#include <cmath>

#include "game/BoardGeometry.h"
#include "game/KeyboardPlay.h"
#include "game/NumberText.h"
#include "game/Texts.h"

namespace game {
namespace {

// A long side from here on is scaled to the board's full size.
constexpr int kScaledSide = kGridSide * kFullCell;

// The board's outer size for cells of this size: the cells inside a one-pixel frame.
float BoardSide(std::int16_t cell) { return static_cast<float>(kGridSide * cell + 2); }

// Scales the short side by the long side's factor, rounding down: an 800 × 600 picture gives 70 *
// 600 / 800 = 52.5, so cells 52 high and a board 4 * 52 + 2 = 210 high.
std::int16_t ScaledSide(std::int32_t shortSide, std::int32_t longSide)
{
    const std::int32_t product = kFullCell * shortSide;
    return static_cast<std::int16_t>(std::floor(static_cast<double>(product) / longSide));
}

void SizeCells(Form1& w, GameState& s)
{
    const std::int32_t W = s.PicWidth;
    const std::int32_t H = s.PicHeight;
    if (W >= H && W >= kScaledSide) {
        s.CellWidth = kFullCell;
        s.CellHeight = ScaledSide(H, W);
        w.Pic1.setHeight(BoardSide(s.CellHeight));
        w.Pic1.setWidth(BoardSide(kFullCell));
    } else if (W < H && H >= kScaledSide) {
        s.CellHeight = kFullCell;
        s.CellWidth = ScaledSide(W, H);
        w.Pic1.setWidth(BoardSide(s.CellWidth));
        w.Pic1.setHeight(BoardSide(kFullCell));
    } else {
        // Both sides are under 280 here, so the picture keeps its size; 150 pixels give cells of
        // 37, and the 2 left over belong to no cell.
        s.CellWidth = static_cast<std::int16_t>(std::floor(W / static_cast<double>(kGridSide)));
        s.CellHeight = static_cast<std::int16_t>(std::floor(H / static_cast<double>(kGridSide)));
        w.Pic1.setHeight(BoardSide(s.CellHeight));
        w.Pic1.setWidth(BoardSide(s.CellWidth));
    }
}

}  // namespace

void ResetBoard(Form1& w, GameState& s)
{
    for (int n = 0; n < kPieces; ++n) {
        // Zero would not do for empty, since it is the number of the first piece.
        s.CellPiece[n] = kEmptyCell;
        s.PiecePlaced[n] = false;
    }
    w.form.cls();
    w.Pic1.show();
    w.CmdJido.setEnabled(false);
    s.PlacedCount = 0;
    w.Label7.setCaption("");
    SendHandHome(w, s);
}

void SetupBoard(Form1& w, GameState& s)
{
    w.Label1.hide();
    w.Label2.hide();
    w.ImgShokyu.show();
    w.ImgJokyu.hide();
    w.Label4.hide();
    w.PicRogo.hide();
    w.CmdMoitido.hide();
    w.CmdMoitido.setCaption(Translated(texts::kOnceMore));
    w.CmdEnd.hide();
    w.CmdStart.setCaption(Translated(texts::kLoadPicture));
    w.CmdStart.show();
    w.MnuMoitido.setEnabled(true);
    w.form.refresh();
    // Must precede the tray layout and ResetBoard, which places the hand's frame from the cell
    // size.
    SizeCells(w, s);
    for (int n = 0; n < kPieces; ++n) {
        w.Pic2(n).setHeight(s.CellHeight);
        w.Pic2(n).setWidth(s.CellWidth);
    }
    for (int n = 0; n < kPieces; ++n) {
        const Point place = TrayPosition(n, s.CellWidth, s.CellHeight);
        w.Pic2(n).move(place.x, place.y);
    }
    ResetBoard(w, s);
    // Has to follow ResetBoard, which blanks this caption.
    w.Label7.setCaption(AllPiecesCaption());
    s.TryCount = 1;
    ShowTryCount(w, s.TryCount);
    w.Label5.show();
}

void ShowTryCount(Form1& w, int tryCount)
{
    w.Label9.setCaption(NumberText(tryCount));
    w.Label8.setCaption(Translated(texts::kAttemptSuffix, tryCount));
}

}  // namespace game
