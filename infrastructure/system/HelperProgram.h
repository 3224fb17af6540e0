#pragma once

#include <string>

namespace sys {

// The path of a helper program the game starts, such as its picture decoder:
// beside the program when it lies there (the build tree), otherwise in the
// installed helpers' folder found relative to the program, so a moved or
// unpacked installation still starts its own helpers. When neither holds it,
// the path beside the program, so the failure names a place to look.
// `installedFromProgram` is the helpers' folder relative to the program's folder.
std::string HelperProgram(const std::string& programFolder, const std::string& name,
                          const std::string& installedFromProgram);

// The same with the install layout this build was configured for (bin/ → libexec/soratopi/).
std::string HelperProgram(const std::string& programFolder, const std::string& name);

}  // namespace sys
