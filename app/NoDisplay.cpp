/*
 * Chooses the message for a start without a window system, from two environment variables and the
 * file names in Qt's platform plugin folders. NoDisplayTextHere gathers these and leaves the
 * decisions to functions that take them as arguments.
 */
#include "app/NoDisplay.h"

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "game/Texts.h"

namespace app {
namespace {

// An unset variable (null) and an empty one count the same.
bool Set(const char* value) { return value && *value; }

}  // namespace

// Qt's own folder, the plugin folders of QT_PLUGIN_PATH and the one of
// QT_QPA_PLATFORM_PLUGIN_PATH; read without QCoreApplication, which is still
// being made when the message is needed.
std::vector<std::string> QtPlatformFolders()
{
    std::vector<std::string> folders;
    const auto add = [&folders](const QString& folder) { folders.push_back(QDir(folder).absolutePath().toStdString()); };
    add(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    const QString pluginPath = qEnvironmentVariable("QT_PLUGIN_PATH");
    for (const QString& folder : pluginPath.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        add(folder + QStringLiteral("/platforms"));
    // This variable names the platform folder itself, so no "/platforms" is added.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH")) add(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    return folders;
}

bool IsWaylandSession(const char* waylandDisplay, const char* sessionType)
{
    return Set(waylandDisplay) || (sessionType && std::strcmp(sessionType, "wayland") == 0);
}

bool HasWaylandPlatform(const std::vector<std::string>& platformFolders)
{
    for (const std::string& folder : platformFolders) {
        // With an error code, a folder that is missing or cannot be opened gives an empty
        // iteration instead of an exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().filename().string().starts_with("libqwayland")) return true;
        }
    }
    return false;
}

const char* NoDisplayText(bool waylandSession, bool waylandPlatform)
{
    return waylandSession && !waylandPlatform ? game::texts::kNoWaylandPlatform : game::texts::kNoDisplay;
}

const char* NoDisplayTextHere()
{
    const bool wayland = IsWaylandSession(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
    // The folders are searched only in a Wayland session; otherwise the second argument is false,
    // which NoDisplayText ignores.
    return NoDisplayText(wayland, wayland && HasWaylandPlatform(QtPlatformFolders()));
}

}  // namespace app
