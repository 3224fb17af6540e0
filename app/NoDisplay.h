#pragma once

#include <string>
#include <vector>

namespace app {

// What the player is told when Qt reaches no window system. A Wayland desktop
// whose Qt lacks the Wayland platform gets the package to install; any other
// the ways to name a display (game::texts::kNoDisplay, kNoWaylandPlatform).

// A Wayland desktop: a compositor is named, or the session says it is one.
bool IsWaylandSession(const char* waylandDisplay, const char* sessionType);

// Whether one of these folders of platform plugins holds Qt's Wayland platform.
bool HasWaylandPlatform(const std::vector<std::string>& platformFolders);

// The text (untranslated) for a desktop of that kind.
const char* NoDisplayText(bool waylandSession, bool waylandPlatform);

// The folders Qt loads platform plugins from in this process.
std::vector<std::string> QtPlatformFolders();

// The text for this process: its environment and Qt's platform folders.
const char* NoDisplayTextHere();

}  // namespace app
