/*
 * Finds a helper's path by testing for a regular file beside the program, then in the installed
 * folder, and otherwise returns the path beside the program unchecked.
 */
#include "infrastructure/system/HelperProgram.h"

#include <filesystem>
#include <system_error>

namespace sys {
namespace {

// Set by the build from its install folders; the usual layout otherwise.
#ifdef SORATOPI_INSTALLED_HELPERS_FROM_PROGRAM
constexpr const char* kInstalledHelpersFromProgram = SORATOPI_INSTALLED_HELPERS_FROM_PROGRAM;
#else
constexpr const char* kInstalledHelpersFromProgram = "../libexec/soratopi";
#endif

bool IsProgramFile(const std::filesystem::path& path)
{
    // Errors count as "not there" rather than throwing, so the search moves on to the next place.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string HelperProgram(const std::string& programFolder, const std::string& name,
                          const std::string& installedFromProgram)
{
    const std::filesystem::path program(programFolder);
    const std::filesystem::path beside = program / name;
    if (IsProgramFile(beside)) return beside.string();
    // From /opt/game/bin, a helper named "tool" is looked for at /opt/game/libexec/soratopi/tool.
    const std::filesystem::path installed = (program / installedFromProgram / name).lexically_normal();
    if (IsProgramFile(installed)) return installed.string();
    // The result may therefore name a file that doesn't exist; the caller finds out when starting
    // it.
    return beside.string();
}

std::string HelperProgram(const std::string& programFolder, const std::string& name)
{
    return HelperProgram(programFolder, name, kInstalledHelpersFromProgram);
}

}  // namespace sys
