#pragma once

#include <string>

namespace sys {

// The folder that holds the game's data/ folder and help file: the program's
// own folder when data/ lies beside the program (the build tree), otherwise
// the installed share folder found relative to the program, so a moved or
// unpacked installation still finds its files. When neither holds data/, the
// program folder, so start-up names the file it misses there.
// `installedFromProgram` is the share folder relative to the program's folder.
std::string DataFolder(const std::string& programFolder, const std::string& installedFromProgram);

// The same with the install layout this build was configured for (bin/ → share/soratopi/).
std::string DataFolder(const std::string& programFolder);

}  // namespace sys
