/*
 * Finds the folder of the running program through /proc, or the working directory when that fails,
 * and maps the game's file names to paths.
 */
#include "infrastructure/system/ProgramFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace sys {

std::string ProgramFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path().string();
    return program.parent_path().string();
}

std::string WithTrailingSeparator(std::string folder)
{
    if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
    return folder;
}

std::string DataPath(const std::string& appPath, const std::string& relativeName)
{
    std::string native = relativeName;
    std::replace(native.begin(), native.end(), '\\', kPathSeparator);
    // Nothing is put between the parts, so appPath must already end in a separator.
    return appPath + native;
}

}  // namespace sys
