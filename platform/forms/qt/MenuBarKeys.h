#pragma once

class QMenuBar;

namespace forms {

// The menu bar from the keyboard, as on every desktop: Alt alone or F10
// highlights its first entry; ← and → move over every entry, a bare command
// too, and wrap around; ↓, Enter or Space open the highlighted menu or run
// the highlighted command; Esc leaves. Qt's menu bar does all this in its
// keyboard mode, which only some styles turn on: this turns it on for the
// given menu bar whatever the desktop's style.
void EnableMenuBarKeyboard(QMenuBar& menuBar);

// Enters the keyboard mode (F10), or leaves it when the menu bar is in it.
void ToggleMenuBarKeyboard(QMenuBar& menuBar);

// While the menu bar or one of its menus has the keyboard, no key is the window's.
bool MenuBarHasKeyboard(const QMenuBar& menuBar);

}  // namespace forms
