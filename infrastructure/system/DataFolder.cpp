/*
 * Picks the folder to load data from by testing for a data directory, first beside the program,
 * then at the installed place, and falls back to the program's folder.
 */
#include "infrastructure/system/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace sys {
namespace {

// Set by the build from its install folders; the usual layout otherwise.
#ifdef SORATOPI_INSTALLED_DATA_FROM_PROGRAM
constexpr const char* kInstalledDataFromProgram = SORATOPI_INSTALLED_DATA_FROM_PROGRAM;
#else
constexpr const char* kInstalledDataFromProgram = "../share/soratopi";
#endif

bool HoldsDataFolder(const std::filesystem::path& folder)
{
    // With an error code, a folder that can't be examined counts as not holding data instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_directory(folder / "data", error);
}

}  // namespace

std::string DataFolder(const std::string& programFolder, const std::string& installedFromProgram)
{
    const std::filesystem::path program(programFolder);
    if (HoldsDataFolder(program)) return programFolder;
    // From /opt/game/bin, "../share/soratopi" gives /opt/game/share/soratopi; this is done on the
    // text alone, without resolving symbolic links.
    const std::filesystem::path installed = (program / installedFromProgram).lexically_normal();
    if (HoldsDataFolder(installed)) return installed.string();
    return programFolder;
}

std::string DataFolder(const std::string& programFolder)
{
    return DataFolder(programFolder, kInstalledDataFromProgram);
}

}  // namespace sys
