#pragma once

#include <string>
#include <vector>

namespace decoder {

// The file name suffixes of every picture format the reader opens, in lower
// case and without the dot ("jpg", "jpeg", "png", ...): the names the
// desktop gives each format Qt's image plugins read.
const std::vector<std::string>& PictureSuffixes();

}  // namespace decoder
