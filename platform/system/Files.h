#pragma once

#include <string>

namespace sys {

// A plain file that exists: not a folder, not a hidden file (name starting with a dot).
bool IsPlainFile(const std::string& path);

}  // namespace sys
