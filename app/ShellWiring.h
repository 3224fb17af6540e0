#pragma once

#include "app/Shell.h"

namespace app {

// Connects the window's quitting and help commands to the shell: 終了 on the
// button and in the menu, the close box, and ヘルプ.
void WireShell(game::Form1& w, Shell& shell);

}  // namespace app
