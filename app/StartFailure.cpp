#include "app/StartFailure.h"

#include "game/Texts.h"
#include "media/DataFileError.h"
#include "platform/system/PlainFile.h"

namespace app {

std::string StartFailureMessage(const std::exception& error)
{
    const auto* file = dynamic_cast<const media::DataFileError*>(&error);
    if (!file) return std::string(game::texts::kStartFailure) + game::texts::kSetUpFailed;
    const bool there = sys::IsPlainFile(file->path);
    const char* reason = there ? game::texts::kDataFileUnreadable : game::texts::kDataFileMissing;
    return std::string(game::texts::kStartFailure) + file->path + "\n" + reason;
}

}  // namespace app
