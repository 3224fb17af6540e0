#pragma once

#include <string>
#include <vector>

namespace app {

// What the files dropped on the window open: only one file is taken, a
// picture or a song by its name's suffix, in any letter case.
enum class DroppedFile { Nothing, Picture, Song };
DroppedFile KindOfDrop(const std::vector<std::string>& files);

}  // namespace app
