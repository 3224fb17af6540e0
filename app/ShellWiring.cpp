/*
 * Sends button, menu and window unload to one QuitGame; the handlers hold shell by reference, so
 * it must outlive them.
 */
#include "app/ShellWiring.h"

namespace app {

void WireShell(game::Form1& w, Shell& shell)
{
    w.CmdEnd.onClick = [&shell] { shell.QuitGame(); };
    w.MnuEnd.onClick = [&shell] { shell.QuitGame(); };
    w.form.onUnload = [&shell] { shell.QuitGame(); };
    w.MnuHelp.onClick = [&shell] { shell.ShowHelp(); };
}

}  // namespace app
