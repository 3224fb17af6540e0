#pragma once

#include "game/Form1.h"

namespace app {

// Puts the main window and every control into the state of the window's
// design: places, sizes, looks, first states, menus and pictures.
void ApplyDesign(game::Form1& w);

}  // namespace app
