#include "game/Board.h"

#include <cmath>

#include "game/BoardGeometry.h"
#include "game/NumberText.h"
#include "game/Texts.h"

namespace game {
namespace {

constexpr int kScaledSide = 280;  // a long side from here on is shown at 4 × 70 pixels
constexpr std::int16_t kFullCell = 70;
constexpr float kFullBoard = 282;

std::int16_t ScaledSide(std::int32_t shortSide, std::int32_t longSide)
{
    const std::int32_t product = 70 * shortSide;
    return static_cast<std::int16_t>(std::floor(static_cast<double>(product) / longSide));
}

void SizeCells(Form1& w, GameState& s)
{
    const std::int32_t W = s.PicWidth;
    const std::int32_t H = s.PicHeight;
    if (W >= H && W >= kScaledSide) {
        s.CellWidth = kFullCell;
        s.CellHeight = ScaledSide(H, W);
        w.Pic1.setHeight(4 * s.CellHeight + 2);
        w.Pic1.setWidth(kFullBoard);
    } else if (W < H && H >= kScaledSide) {
        s.CellHeight = kFullCell;
        s.CellWidth = ScaledSide(W, H);
        w.Pic1.setWidth(4 * s.CellWidth + 2);
        w.Pic1.setHeight(kFullBoard);
    } else {
        s.CellWidth = static_cast<std::int16_t>(std::floor(W / 4.0));
        s.CellHeight = static_cast<std::int16_t>(std::floor(H / 4.0));
        w.Pic1.setHeight(4 * s.CellHeight + 2);
        w.Pic1.setWidth(4 * s.CellWidth + 2);
    }
}

}  // namespace

void ResetBoard(Form1& w, GameState& s)
{
    for (int n = 0; n < kPieces; ++n) {
        s.CellPiece[n] = kEmptyCell;
        s.PiecePlaced[n] = false;
    }
    w.form.cls();
    w.Pic1.show();
    w.CmdJido.setEnabled(false);
    s.PlacedCount = 0;
    w.Label7.setCaption("");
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
    w.CmdMoitido.setCaption(texts::kOnceMore);
    w.CmdEnd.hide();
    w.CmdStart.setCaption(texts::kLoadPicture);
    w.CmdStart.show();
    w.MnuMoitido.setEnabled(true);
    w.form.refresh();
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
    w.Label7.setCaption("16");
    s.TryCount = 1;
    w.Label9.setCaption(NumberText(s.TryCount));
    w.Label5.show();
}

}  // namespace game
