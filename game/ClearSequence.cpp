#include "game/ClearSequence.h"

#include "game/Board.h"
#include "game/NumberText.h"
#include "game/Places.h"
#include "game/PresentPiece.h"
#include "game/Texts.h"

namespace game {
namespace {

constexpr std::int16_t kLogoTick = 7;
constexpr std::int16_t kLastAnimationTick = 12;

// Switches between the two frames; a selector at 0 (no animation) stays 0.
void NextFrame(std::int16_t& selector)
{
    if (selector == 1) {
        selector = 2;
    } else if (selector == 2) {
        selector = 1;
    }
}

void ChangeToAdvancedStage(Game& g)
{
    g.w.Timer1.setEnabled(false);
    g.w.Label1.hide();
    g.w.Label2.hide();
    g.w.ImgJokyu.show();
    g.w.ImgShokyu.hide();
    g.s.TryCount = 1;
    ShowTryCount(g.w, g.s.TryCount);
    g.s.ShokyuClear = 0;
    // A picture opened during the game-clear animation brings the game here
    // with that animation still selected; it must not stay over the tray.
    g.s.JokyuClear = 0;
    for (int n = 0; n < kPieces; ++n) {
        g.w.Pic2(n).move(places::kStageChangeWaiting.x, places::kStageChangeWaiting.y);
        g.s.PieceShown[n] = false;
    }
    ResetBoard(g.w, g.s);
    g.w.Label7.setCaption(AllPiecesCaption());
    PresentNextPiece(g);
    g.w.MnuMoitido.setEnabled(true);
}

// Runs on every tick from the thirteenth until the animation rests on its first frame.
void OfferGameClearChoices(Game& g)
{
    g.w.CmdStart.setCaption(Translated(texts::kAnotherPicture));
    g.w.CmdStart.show();
    g.w.CmdMoitido.setCaption(Translated(texts::kSamePictureAgain));
    g.w.CmdMoitido.show();
    g.w.CmdEnd.show();
    if (g.s.JokyuClear == 1) {
        g.s.JokyuClear = 0;
        g.w.Timer1.setEnabled(false);
    }
}

}  // namespace

void OnTimer1(Game& g)
{
    g.w.MnuMoitido.setEnabled(false);
    NextFrame(g.s.ShokyuClear);
    NextFrame(g.s.JokyuClear);
    ++g.s.ClearTicks;
    if (g.s.ClearTicks == kLogoTick && g.w.ImgJokyu.visible()) g.w.PicRogo.show();
    if (g.s.ClearTicks <= kLastAnimationTick) return;
    if (g.w.ImgShokyu.visible()) {
        ChangeToAdvancedStage(g);
    } else {
        OfferGameClearChoices(g);
    }
}

}  // namespace game
