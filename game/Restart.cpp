/*
 * Resets a stage for another attempt. The button and the menu share one handler, which picks the
 * beginner or advanced reset from CmdMoitido's caption and ImgShokyu's visibility, then updates
 * the attempt count and hides the result controls. Both resets put all pieces back to their
 * waiting places and clear the board through ResetBoard.
 */
#include "game/Restart.h"

#include <initializer_list>
#include <limits>

#include "game/Board.h"
#include "game/BoardGeometry.h"
#include "game/NumberText.h"
#include "game/Places.h"
#include "game/PresentPiece.h"
#include "game/Texts.h"

namespace game {
namespace {

void RestartBeginnerStage(Game& g)
{
    g.w.MnuMoitido.setEnabled(true);
    g.w.ImgShokyu.show();
    g.w.ImgJokyu.hide();
    g.w.form.refresh();
    for (int n = 0; n < kPieces; ++n) g.s.PieceShown[n] = true;
    for (int n = 0; n < kPieces; ++n) {
        const Point place = TrayPosition(n, g.s.CellWidth, g.s.CellHeight);
        g.w.Pic2(n).move(place.x, place.y);
    }
    ResetBoard(g.w, g.s);
}

void RestartAdvancedStage(Game& g)
{
    for (int n = 0; n < kPieces; ++n) {
        forms::PictureBox& place = g.w.Pic2(n);
        place.hide();
        place.move(places::kRestartWaiting.x, places::kRestartWaiting.y);
        g.s.PieceShown[n] = false;
    }
    g.w.form.refresh();
    ResetBoard(g.w, g.s);
    // Must follow the board reset: it draws until it meets a piece not marked as placed, so with
    // all of them marked it would loop forever.
    PresentNextPiece(g);
}

// The attempt count stops at the largest 16-bit value rather than wrap.
void CountAttempt(GameState& s, bool anotherTry)
{
    // A new game counts from 1; a further try goes from 1 to 2, and 32767 stays 32767.
    if (!anotherTry) {
        s.TryCount = 1;
    } else if (s.TryCount < std::numeric_limits<std::int16_t>::max()) {
        ++s.TryCount;
    }
}

}  // namespace

void OnCmdMoitidoClick(Game& g)
{
    const bool anotherTry = g.w.CmdMoitido.caption() == Translated(texts::kOnceMore);
    // Any caption but the once-more one means a whole new game, so it goes to the beginner stage
    // even from the advanced one.
    if (g.w.ImgShokyu.visible() || !anotherTry) {
        RestartBeginnerStage(g);
    } else {
        RestartAdvancedStage(g);
    }
    CountAttempt(g.s, anotherTry);
    ShowTryCount(g.w, g.s.TryCount);
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &g.w.CmdMoitido, &g.w.CmdEnd, &g.w.CmdStart, &g.w.Label1, &g.w.Label2, &g.w.Label4, &g.w.PicRogo}) {
        control->hide();
    }
    g.w.Label7.setCaption(AllPiecesCaption());
}

void OnMnuMoitidoClick(Game& g) { OnCmdMoitidoClick(g); }

}  // namespace game
