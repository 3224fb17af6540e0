#pragma once

#include "app/Form1Design.h"
#include "game/Form1.h"

namespace testing_support {

// The main window's controls in their design state from the moment they exist,
// so a screen or a view made right after sees every control.
struct DesignedForm1 : game::Form1 {
    DesignedForm1() { app::ApplyDesign(*this); }
};

}  // namespace testing_support
