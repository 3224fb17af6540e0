#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "infrastructure/system/Translation.h"

namespace app {

void InstallGameTranslation(Language language, const QString& folder)
{
    if (language == Language::Japanese) {
        sys::InstallTranslation(nullptr);
        return;
    }
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(QStringLiteral("soratopi_") + LanguageCode(language), folder)) {
        sys::InstallTranslation(nullptr);
        return;
    }
    sys::InstallTranslation([translator](const char* context, const char* text, int count) {
        const QString words = translator->translate(context, text, nullptr, count);
        // A text with no translation (a file name that every language shares) stays as it is.
        return words.isEmpty() ? std::string(text) : words.toStdString();
    });
}

void InstallQtTranslations(QCoreApplication& application, Language language)
{
    // Owned by the application, so it lives as long as Qt may ask it.
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_") + LanguageCode(language), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

QString TranslationsFolder(const std::string& dataFolder)
{
    return QString::fromStdString(dataFolder) + QStringLiteral("/translations");
}

}  // namespace app
