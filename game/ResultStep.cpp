/*
 * Scores a finished board and branches on the result. OnCmdHyojiClick compares each cell with its
 * piece, leaves the total in CorrectCount and shows the score. A full score goes to
 * StartClearSequence, which marks the stage cleared and hands over to Timer1; anything less goes
 * to ShowFailure, which offers the retry button. Which stage is being played is read from the
 * visibility of ImgShokyu and ImgJokyu.
 */
#include "game/ResultStep.h"

#include "game/KeyboardPlay.h"
#include "game/ResultText.h"
#include "game/Texts.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/ProgramFolder.h"

namespace game {
namespace {

constexpr forms::Color kBlack = 0x00000000;
constexpr double kRateFontSize = 18;
constexpr double kMessageFontSize = 20;

enum Jingle { kFailureJingle = 0, kBeginnerFanfare = 1, kGameClearFanfare = 2 };

// Frames the board's place along its outermost pixels. The revealed pieces
// fill the inside, so the outline alone is drawn.
void FrameBoardPlace(Game& g)
{
    const forms::PictureBox& board = g.w.Pic1;
    // The last pixel inside the board, hence the minus one: left 10 and width 100 give 109, not
    // 110.
    const double right = static_cast<double>(board.left()) + board.width() - 1;
    const double bottom = static_cast<double>(board.top()) + board.height() - 1;
    g.w.form.line(board.left(), board.top(), static_cast<float>(right), static_cast<float>(bottom), kBlack, true);
}

void ShowFailure(Game& g)
{
    g.media.PlayJingle(kFailureJingle);
    // OnCmdMoitidoClick compares this caption to tell another try from a new game, so the text is
    // state as well as a label.
    g.w.CmdMoitido.setCaption(Translated(texts::kOnceMore));
    g.w.CmdMoitido.show();
    g.w.CmdEnd.show();
    g.w.Label4.show();
    g.w.Label4.setFontSize(kMessageFontSize);
    g.w.Label4.setCaption(FailureMessage(g.s.CorrectCount));
    // Only the advanced stage offers the answer. OnCmdStartClick acts on the caption, so it is set
    // before the button appears.
    if (g.w.ImgJokyu.visible()) {
        g.w.CmdStart.setCaption(Translated(texts::kShowAnswer));
        g.w.CmdStart.show();
    }
}

void LoadClearFrames(Game& g, const char* first, const char* second)
{
    g.media.LoadClearFrames(sys::DataPath(g.shell.AppPath, Translated(first)),
                            sys::DataPath(g.shell.AppPath, Translated(second)));
}

void StartClearSequence(Game& g)
{
    if (g.w.ImgShokyu.visible()) {
        g.media.PlayJingle(kBeginnerFanfare);
        LoadClearFrames(g, sys::datafiles::kBeginnerClear1, sys::datafiles::kBeginnerClear2);
        g.s.ShokyuClear = 1;
    } else if (g.w.ImgJokyu.visible()) {
        g.media.PlayJingle(kGameClearFanfare);
        LoadClearFrames(g, sys::datafiles::kGameClear1, sys::datafiles::kGameClear2);
        g.s.JokyuClear = 1;
    }
    // The tick count starts from zero before the timer is enabled, so no ticks of an earlier
    // sequence carry over.
    g.s.ClearTicks = 0;
    g.w.Timer1.setEnabled(true);
}

}  // namespace

void OnCmdHyojiClick(Game& g)
{
    g.music.ResultPause();
    HideHandFrame(g.w);
    g.s.CorrectCount = 0;
    g.w.Pic1.hide();
    FrameBoardPlace(g);
    for (int n = 0; n < kPieces; ++n) {
        g.s.PieceShown[n] = true;
        // Piece n belongs in cell n. Twelve matches out of 16 give a score of 75%.
        if (g.s.CellPiece[n] == n) ++g.s.CorrectCount;
    }
    g.w.Label1.setFontSize(kRateFontSize);
    g.w.Label1.setCaption(Translated(texts::kRateHeading));
    g.w.Label1.show();
    g.w.Label2.setCaption(ScoreText(g.s.CorrectCount));
    g.w.Label2.show();
    g.w.CmdHyoji.setEnabled(false);
    if (g.s.CorrectCount < kPieces) {
        ShowFailure(g);
    } else {
        StartClearSequence(g);
    }
}

}  // namespace game
