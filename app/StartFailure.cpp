/*
 * Turns a start-up exception into the player's message, telling a data file's failure from others
 * by the exception's dynamic type.
 */
#include "app/StartFailure.h"

#include "game/Texts.h"
#include "infrastructure/system/PlainFile.h"
#include "media/DataFileError.h"

namespace app {

std::string StartFailureMessage(const std::exception& error)
{
    const auto* file = dynamic_cast<const media::DataFileError*>(&error);
    using game::Translated;
    if (!file) return Translated(game::texts::kStartFailure) + Translated(game::texts::kSetUpFailed);
    // Looked up now, after the failure, to choose between unreadable and missing.
    const bool there = sys::IsPlainFile(file->path);
    const char* reason = there ? game::texts::kDataFileUnreadable : game::texts::kDataFileMissing;
    return Translated(game::texts::kStartFailure) + file->path + "\n" + Translated(reason);
}

}  // namespace app
