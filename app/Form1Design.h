#pragma once

#include "game/Form1.h"

namespace app {

// Puts the main window and every control into the state of the window's
// design: places, sizes, looks, first states, menus and pictures.
void ApplyDesign(game::Form1& w);

// The menus alone: their items, check marks and keys.
void DesignMenus(game::Form1& w);

// The main window's controls in their design state from the moment they
// exist, so the screen and the view made after them see every control.
struct DesignedForm1 : game::Form1 {
    DesignedForm1() { ApplyDesign(*this); }
};

}  // namespace app
