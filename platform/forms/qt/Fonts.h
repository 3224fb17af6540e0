#pragma once

#include <QFont>

#include "platform/forms/Types.h"

namespace forms {

// The family that stands in for the design's font on this system.
inline constexpr const char* kSubstituteFontFamily = "IPAPGothic";

// Makes the design's font name resolve to the substitute; idempotent.
void InstallFontSubstitution();

// A Qt font for a control's font settings, at the screen's logical resolution.
QFont ToQFont(const Font& font);

}  // namespace forms
