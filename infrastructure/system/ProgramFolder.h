#pragma once

#include <string>

namespace sys {

inline constexpr char kPathSeparator = '/';

// The folder holding the running program, as the system reports it.
std::string ProgramFolder();

// The program folder as the game keeps it: ending in exactly one separator.
std::string WithTrailingSeparator(std::string folder);

// The game names its data files with backslashes ("data\\sori.bmp"); this maps
// such a name under the program folder onto a path of this system.
std::string DataPath(const std::string& appPath, const std::string& relativeName);

}  // namespace sys
