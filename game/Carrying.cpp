#include "game/Carrying.h"

#include "game/NumberText.h"
#include "game/Places.h"
#include "game/PresentPiece.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/ProgramFolder.h"
#include "platform/forms/KeyCodes.h"

namespace game {
namespace {

constexpr int kJidoFrom = 13;

void EndCarry(Game& g)
{
    g.w.form.setMousePointer(forms::kDefaultPointer);
    g.s.PieceShown[g.s.SelectedPiece] = true;
}

struct Snap {
    int index;
    float origin;
};

// One axis of the drop: the first of the four ranges that holds `pos`. The
// first range reaches one pixel before the board, the last to its far edge.
Snap SnapToCell(float pos, float start, std::int16_t cell)
{
    if (pos <= start + cell) return {0, start + 1};
    if (pos <= start + 2 * cell) return {1, start + cell + 1};
    if (pos <= start + 3 * cell) return {2, start + 2 * cell + 1};
    return {3, start + 3 * cell + 1};
}

}  // namespace

bool IsCarrying(const Game& g) { return g.w.form.mousePointer() == forms::kCustomPointer; }

void OnMouseDown(Game& g, float x, float y)
{
    using namespace places;
    if (x < kTrayLeft || x > kTrayRight || y < kTrayTop || y > kTrayBottom) return;
    // No early exit: every placeholder holding the point is picked up, and the
    // last of them is the one carried.
    for (int n = 0; n < kPieces; ++n) {
        const forms::PictureBox& place = g.w.Pic2(n);
        if (place.left() <= x && x <= place.left() + g.s.CellWidth && place.top() <= y &&
            y <= place.top() + g.s.CellHeight) {
            g.s.PieceShown[n] = false;
            g.w.CmdMoitido.hide();
            g.w.CmdEnd.hide();
            g.s.SelectedPiece = static_cast<std::int16_t>(n);
            g.w.form.setMousePointer(forms::kCustomPointer);
            g.w.form.cls();
        }
    }
}

void OnMouseMove(Game& g, float x, float y)
{
    if (!IsCarrying(g)) return;
    if (x <= 0 || x >= g.w.form.scaleWidth() || y <= 0 || y >= g.w.form.scaleHeight()) EndCarry(g);
}

void OnMouseUp(Game& g, float x, float y)
{
    if (!IsCarrying(g)) return;
    const forms::PictureBox& board = g.w.Pic1;
    const float L = board.left();
    const float T = board.top();
    if (x < L - 1 || x > L + board.width() || y < T - 1 || y > T + board.height()) {
        EndCarry(g);
        return;
    }
    g.w.CmdStart.hide();
    const Snap column = SnapToCell(x, L, g.s.CellWidth);
    const Snap row = SnapToCell(y, T, g.s.CellHeight);
    g.s.DropX = column.origin;
    g.s.DropY = row.origin;
    const int cell = 4 * row.index + column.index;
    if (g.s.CellPiece[cell] == kEmptyCell) {
        g.s.CellPiece[cell] = g.s.SelectedPiece;
        PlacePiece(g);
        g.w.form.setMousePointer(forms::kDefaultPointer);
    } else {
        EndCarry(g);
    }
    g.w.Pic1.setMousePointer(forms::kCustomPointer);
    if (g.s.PlacedCount >= kJidoFrom && g.s.PlacedCount < kPieces) g.w.CmdJido.setEnabled(true);
    if (g.s.PlacedCount == kPieces) {
        g.w.CmdJido.setEnabled(false);
        g.w.CmdHyoji.setEnabled(true);
    }
}

void OnKeyDown(Game& g, int keyCode)
{
    if (keyCode != forms::keys::kM || !IsCarrying(g)) return;
    const char* file = g.s.PieceIconOn ? sys::datafiles::kBlankCursor : sys::datafiles::kVisibleCursor;
    g.s.PieceIconOn = !g.s.PieceIconOn;
    // A cursor file that cannot be read leaves the pointer as it is; the
    // next press still tries the other file.
    forms::Picture icon = g.media.LoadPicture(sys::DataPath(g.shell.AppPath, file));
    if (!icon.isNull()) g.w.form.setMouseIcon(std::move(icon));
}

void PlacePiece(Game& g)
{
    const std::int16_t piece = g.s.SelectedPiece;
    g.w.Pic2(piece).move(g.s.DropX, g.s.DropY);
    ++g.s.PlacedCount;
    g.s.PiecePlaced[piece] = true;
    g.w.Label7.setCaption(NumberText(kPieces - g.s.PlacedCount));
    if (g.w.ImgJokyu.visible() && g.s.PlacedCount < kPieces) PresentNextPiece(g);
}

}  // namespace game
