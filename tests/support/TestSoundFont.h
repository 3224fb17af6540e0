#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The sound font the music tests play with: SORATOPI_TEST_SOUNDFONT when
// set (the test script runs them again with each General MIDI font it
// installs), else TimGM6mb, which the test set-up installs. Never whatever
// the system's default happens to point at.
inline std::string TestSoundFont()
{
    const char* chosen = std::getenv("SORATOPI_TEST_SOUNDFONT");
    return chosen && *chosen ? chosen : "/usr/share/sounds/sf2/TimGM6mb.sf2";
}

inline bool HaveTestSoundFont()
{
    std::error_code error;
    return std::filesystem::is_regular_file(TestSoundFont(), error);
}

inline std::vector<std::string> TestSoundFonts() { return {TestSoundFont()}; }

}  // namespace testsupport
