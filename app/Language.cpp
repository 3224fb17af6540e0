/*
 * Maps language names to the game's languages and back; LanguageCode holds the spellings that
 * LanguageNamed compares against.
 */
#include "app/Language.h"

namespace app {

Language DesktopLanguage(const QStringList& uiLanguages)
{
    // The first match wins: "de", "en-GB", "ja" gives English.
    for (const QString& name : uiLanguages) {
        // "en-GB", "en_GB" and "en" are all English.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (const std::optional<Language> language = LanguageNamed(code)) return *language;
    }
    return Language::Japanese;
}

std::optional<Language> LanguageNamed(const QString& code)
{
    // The comparison is case-sensitive, so "EN" finds nothing; DesktopLanguage lower-cases
    // beforehand.
    for (const Language language : {Language::Japanese, Language::English}) {
        if (code == LanguageCode(language)) return language;
    }
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

}  // namespace app
