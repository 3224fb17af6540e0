/*
 * Carries the program from start-up through its main loop to quitting. Load runs StartUp, then the
 * optional hook, then passes of MainLoop until the shared Running flag goes false. The loop draws,
 * feeds the music and waits before it handles events, so what a handler changes is drawn in the
 * next pass.
 */
#include "app/Shell.h"

#include "game/Board.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/ProgramFolder.h"

namespace app {

Shell::Shell(game::Form1& w, game::GameState& s, game::ShellState& shell, ShellSteps& steps)
    : w_(w), s_(s), shell_(shell), steps_(steps)
{
}

void Shell::Load(const std::string& programFolder)
{
    StartUp(programFolder);
    if (afterStartUp) afterStartUp();
    MainLoop();
}

void Shell::StartUp(const std::string& programFolder)
{
    shell_.AppPath = sys::WithTrailingSeparator(programFolder);
    helpFile_ = sys::DataPath(shell_.AppPath, sys::Translated(sys::datafiles::kHelpFile));
    s_.ShokyuClear = 0;
    s_.JokyuClear = 0;
    if (showWindow) showWindow();
    w_.form.show();
    steps_.MusicStart();
    // Running is on once this returns; without that MainLoop would end before its first pass.
    steps_.InitDirectX();
    w_.CmdMoitido.hide();
    w_.CmdEnd.hide();
    w_.Label2.hide();
    w_.MnuMoitido.setEnabled(false);
    w_.Label9.setCaption("");
    game::SetupBoard(w_, s_);
    s_.PieceShown.fill(true);
}

void Shell::MainLoop()
{
    while (shell_.Running) {
        steps_.RenderFrame();
        steps_.MusicUpkeep();
        steps_.SleepUntilNeeded();
        w_.form.doEvents();
    }
}

void Shell::QuitGame()
{
    // Cleared first, so the loop also ends when endProgram is unset or returns.
    shell_.Running = false;
    steps_.GraphicsRelease();
    steps_.MusicShutdown();
    if (endProgram) endProgram();
}

void Shell::ShowHelp()
{
    w_.CommonDialog1.setHelpFile(helpFile_);
    w_.CommonDialog1.setHelpContext(1);
    w_.CommonDialog1.setHelpCommand(forms::CommonDialog::kHelpContext);
    w_.CommonDialog1.showHelp();
}

}  // namespace app
