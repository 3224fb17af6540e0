#pragma once

#include <exception>
#include <string>

namespace app {

// What the player is told when the game cannot start, in Japanese from end
// to end: the data file it could not load and why, or that the picture and
// sound set-up failed. The libraries' own reasons are left out.
std::string StartFailureMessage(const std::exception& error);

}  // namespace app
