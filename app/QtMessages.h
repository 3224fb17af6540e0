#pragma once

namespace app {

// Takes over Qt's messages before the application object is made: they stay
// off the terminal unless the debug variable is set, and a display that
// cannot be opened ends the program with the game's own one-line message and
// exit status 1 instead of Qt's abort (app/NoDisplay.h).
void InstallQtMessageHandler();

// The window system is connected: from now on a fatal message is Qt's own.
void DisplayOpened();

}  // namespace app
