#pragma once

namespace app {

// The one line a player gets when no window can be opened.
inline constexpr const char* kNoDisplayMessage =
    "ソラトピース: ウィンドウを開く画面に接続できません (DISPLAY と QT_QPA_PLATFORM を確かめてください)。\n";

// Takes over Qt's messages before the application object is made: they stay
// off the terminal unless the debug variable is set, and a display that
// cannot be opened ends the program with the game's own one-line message and
// exit status 1 instead of Qt's abort.
void InstallQtMessageHandler();

// The window system is connected: from now on a fatal message is Qt's own.
void DisplayOpened();

}  // namespace app
