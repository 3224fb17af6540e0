/*
 * Tells plain visible files from everything else by the name first, then by the file system.
 */
#include "platform/system/Files.h"

#include <filesystem>
#include <system_error>

namespace sys {

bool IsPlainFile(const std::string& path)
{
    if (path.empty()) return false;
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    if (name.empty() || name.front() == '.') return false;
    std::error_code error;
    // Follows symbolic links; a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace sys
