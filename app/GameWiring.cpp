/*
 * Connects window events to the game's rules by storing a small lambda in each control's handler,
 * which passes the event on with the shared game::Game. CmdEnd, MnuEnd, MnuHelp and the music menu
 * get no handler here.
 */
#include "app/GameWiring.h"

#include "game/AutoPlacing.h"
#include "game/Carrying.h"
#include "game/ClearSequence.h"
#include "game/KeyboardPlay.h"
#include "game/Restart.h"
#include "game/ResultStep.h"
#include "game/StartButton.h"

namespace app {

// The handlers keep a reference to g, not a copy, so g must outlive every event the window can
// still deliver.
void WireGame(game::Game& g)
{
    game::Form1& w = g.w;
    w.form.onMouseDown = [&g](int, int, float x, float y) { game::OnMouseDown(g, x, y); };
    w.form.onMouseMove = [&g](int, int, float x, float y) { game::OnMouseMove(g, x, y); };
    w.form.onMouseUp = [&g](int, int, float x, float y) { game::OnMouseUp(g, x, y); };
    // Both functions see every key, OnKeyDown before OnHandKey.
    w.form.onKeyDown = [&g](int& keyCode, int) {
        game::OnKeyDown(g, keyCode);
        game::OnHandKey(g, keyCode);
    };
    w.form.onPointerMoved = [&g] { game::OnPointerMoved(g); };
    w.CmdStart.onClick = [&g] { game::OnCmdStartClick(g); };
    w.CmdMoitido.onClick = [&g] { game::OnCmdMoitidoClick(g); };
    w.CmdJido.onClick = [&g] { game::OnCmdJidoClick(g); };
    w.CmdHyoji.onClick = [&g] { game::OnCmdHyojiClick(g); };
    w.Timer1.onTimer = [&g] { game::OnTimer1(g); };
    w.MnuMoitido.onClick = [&g] { game::OnMnuMoitidoClick(g); };
    w.MnuBetu.onClick = [&g] { g.pictures.OpenPicture(); };
}

}  // namespace app
