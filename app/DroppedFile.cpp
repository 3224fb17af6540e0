/*
 * Sorts a drop by the suffix of its single file name, lower-cased before the song list and then
 * the picture list are searched; the file itself is never opened.
 */
#include "app/DroppedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "decoder/PictureSuffixes.h"
#include "music/SongCommands.h"

namespace app {
namespace {

bool Lists(const std::vector<std::string>& suffixes, const std::string& suffix)
{
    return std::find(suffixes.begin(), suffixes.end(), suffix) != suffixes.end();
}

}  // namespace

DroppedFile KindOfDrop(const std::vector<std::string>& files)
{
    if (files.size() != 1) return DroppedFile::Nothing;
    std::string suffix = std::filesystem::path(files.front()).extension().string();
    if (suffix.empty()) return DroppedFile::Nothing;
    // extension() keeps its dot: for "a.JPG" it gives ".JPG", which becomes "JPG" here and "jpg"
    // below. A bare ".png" counts as having no extension and has already left.
    suffix.erase(0, 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    if (Lists(music::kSongSuffixes, suffix)) return DroppedFile::Song;
    if (Lists(decoder::PictureSuffixes(), suffix)) return DroppedFile::Picture;
    return DroppedFile::Nothing;
}

}  // namespace app
