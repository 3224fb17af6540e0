#pragma once

namespace forms {

// The form's key code (platform/forms/KeyCodes.h) for a Qt key; 0 for a key
// the form has no code for.
int FormKeyCode(int qtKey);

}  // namespace forms
