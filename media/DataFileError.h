#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace media {

// A data file that start-up could not load. `path` names the file; the text
// adds the loader's own reason, for a developer.
struct DataFileError : std::runtime_error {
    DataFileError(std::string file, const std::string& reason)
        : std::runtime_error(file + ": " + reason), path(std::move(file))
    {
    }
    std::string path;
};

}  // namespace media
