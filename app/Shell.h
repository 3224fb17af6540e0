#pragma once

#include <functional>
#include <string>

#include "app/ShellSteps.h"
#include "game/Form1.h"
#include "game/GameState.h"

namespace app {

// Start-up, the main loop and quitting, around the steps the other sides supply.
class Shell {
public:
    Shell(game::Form1& w, game::GameState& s, game::ShellState& shell, ShellSteps& steps);

    // Shows the window; the view centres it.
    std::function<void()> showWindow;
    // Ends the program at once; never returns to the caller in the game.
    std::function<void()> endProgram;
    // Runs once start-up is done, before the first pass of the main loop
    // (opening a picture named when the game was started).
    std::function<void()> afterStartUp;

    // The window's Load event: the start-up sequence, then the main loop for
    // as long as the program runs.
    void Load(const std::string& programFolder);
    void QuitGame();
    // The menu command ヘルプ.
    void ShowHelp();

    const std::string& helpFileSetting() const { return helpFile_; }

private:
    void StartUp(const std::string& programFolder);
    void MainLoop();

    game::Form1& w_;
    game::GameState& s_;
    game::ShellState& shell_;
    ShellSteps& steps_;
    std::string helpFile_;
};

}  // namespace app
