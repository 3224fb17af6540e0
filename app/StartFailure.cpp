#include "app/StartFailure.h"

#include "media/DataFileError.h"
#include "platform/system/Files.h"

namespace app {
namespace {

constexpr const char* kCannotStart = "ソラトピースを起動できません。\n";
constexpr const char* kFileMissing = "このファイルが見つかりません。";
constexpr const char* kFileUnreadable = "このファイルを読み込めません。";
constexpr const char* kSetUpFailed = "画面と音の準備ができませんでした。";

}  // namespace

std::string StartFailureMessage(const std::exception& error)
{
    const auto* file = dynamic_cast<const media::DataFileError*>(&error);
    if (!file) return std::string(kCannotStart) + kSetUpFailed;
    const char* reason = sys::IsPlainFile(file->path) ? kFileUnreadable : kFileMissing;
    return std::string(kCannotStart) + file->path + "\n" + reason;
}

}  // namespace app
