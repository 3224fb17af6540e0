#pragma once

#include "infrastructure/system/Translation.h"

namespace sys {

// The entry both open dialogs offer after their own: every file.
inline constexpr const char* kAllFilesFilter = SORATOPI_TEXT("soratopi", "すべてのファイル(*.*)|*");

}  // namespace sys
