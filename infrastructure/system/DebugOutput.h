#pragma once

#include <cstdlib>

namespace sys {

// The environment variable that lets the libraries' own messages reach the
// terminal; a normal run prints nothing.
inline constexpr const char* kDebugVariable = "SORATOPI_DEBUG";

// True when the player's environment sets kDebugVariable (to anything).
inline bool DebugOutputWanted() { return std::getenv(kDebugVariable) != nullptr; }

}  // namespace sys
