/*
 * Builds the open command around a quoted name, or gives nothing when quoting fails.
 */
#include "music/SongCommands.h"

#include "platform/mci/QuoteForOpen.h"

namespace music {

std::optional<std::string> OpenSongCommand(const std::string& file)
{
    const auto quoted = mci::QuoteForOpen(file);
    if (!quoted) return std::nullopt;
    return "open " + *quoted + " alias song";
}

}  // namespace music
