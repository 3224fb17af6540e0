/*
 * Set to an empty value, the variable still counts as wanted.
 */
#include "platform/system/DebugOutput.h"

#include <cstdlib>

namespace sys {

bool DebugOutputWanted() { return std::getenv(kDebugVariable) != nullptr; }

}  // namespace sys
