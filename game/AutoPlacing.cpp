#include "game/AutoPlacing.h"

#include "game/BoardGeometry.h"
#include "game/NumberText.h"

namespace game {
namespace {

// The lowest empty cell; kEmptyCell when every cell is taken.
int FirstFreeCell(const GameState& s)
{
    for (int n = 0; n < kPieces; ++n) {
        if (s.CellPiece[n] == kEmptyCell) return n;
    }
    return kEmptyCell;
}

}  // namespace

void OnCmdJidoClick(Game& g)
{
    for (int p = 0; p < kPieces; ++p) {
        if (g.s.PiecePlaced[p]) continue;
        const int n = FirstFreeCell(g.s);
        // Put pieces and free cells always match; a full board only means
        // this was run once already, and nothing is left to put.
        if (n == kEmptyCell) break;
        g.s.PieceShown[p] = false;
        g.w.form.refresh();
        const Point origin = CellOrigin(n, g.w.Pic1, g.s.CellWidth, g.s.CellHeight);
        g.w.Pic2(p).move(origin.x, origin.y);
        g.s.CellPiece[n] = static_cast<std::int16_t>(p);
        ++g.s.PlacedCount;
        g.w.Label7.setCaption(NumberText(kPieces - g.s.PlacedCount));
    }
    if (g.s.PlacedCount == kPieces) {
        g.w.CmdJido.setEnabled(false);
        g.w.CmdHyoji.setEnabled(true);
    }
}

}  // namespace game
