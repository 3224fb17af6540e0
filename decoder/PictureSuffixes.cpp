#include "decoder/PictureSuffixes.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QPluginLoader>
#include <algorithm>

namespace decoder {
namespace {

// The formats Qt's image reader reads without a plugin.
constexpr const char* kBuiltInFormats[] = {"bmp", "pbm", "pgm", "png", "ppm", "xbm", "xpm"};

// The format keys of every image plugin, read from the plugins' metadata:
// QImageReader's own list would load every plugin and its libraries into
// the game for good.
QStringList PluginFormats()
{
    QStringList formats;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir plugins(folder + QStringLiteral("/imageformats"));
        for (const QString& file : plugins.entryList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(plugins.filePath(file)).metaData();
            if (metaData.value(QStringLiteral("IID")).toString() != QStringLiteral("org.qt-project.Qt.QImageIOHandlerFactoryInterface"))
                continue;
            for (const QJsonValue key : metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                formats += key.toString();
        }
    }
    return formats;
}

}  // namespace

const std::vector<std::string>& PictureSuffixes()
{
    static const std::vector<std::string> suffixes = [] {
        QStringList formats = PluginFormats();
        for (const char* format : kBuiltInFormats) formats += QString::fromLatin1(format);
        // A format's key is a suffix; the desktop knows its other ones (jpe beside jpg).
        const QMimeDatabase mimeTypes;
        std::vector<std::string> found;
        for (const QString& format : formats) {
            found.push_back(format.toLower().toStdString());
            for (const QString& suffix : mimeTypes.mimeTypeForFile(QStringLiteral("x.") + format, QMimeDatabase::MatchExtension).suffixes())
                found.push_back(suffix.toLower().toStdString());
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }();
    return suffixes;
}

}  // namespace decoder
