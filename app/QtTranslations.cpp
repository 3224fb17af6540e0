#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "infrastructure/system/Translation.h"

namespace app {
namespace {

// A counted text that reads as an ordinal in the language gives four words
// parted by '|': after a number ending in 1, 2 or 3 (but not 11, 12 or 13),
// and after any other ("st try|nd try|rd try|th try"); without a count, the last.
std::string CountedWords(const QString& words, int count)
{
    const QStringList ordinals = words.split(QLatin1Char('|'));
    if (ordinals.size() != 4) return words.toStdString();
    const int last = count % 10;
    const bool other = count < 0 || (count % 100 >= 11 && count % 100 <= 13) || last == 0 || last > 3;
    return ordinals[other ? 3 : last - 1].toStdString();
}

}  // namespace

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
        return words.isEmpty() ? std::string(text) : CountedWords(words, count);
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
