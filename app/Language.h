#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The languages the game speaks; Japanese is the one it is written in.
enum class Language { Japanese, English };

// The language for a desktop whose languages are `uiLanguages`, most wanted
// first (as QLocale::uiLanguages gives them: "en-GB", "de", "C"…): the first
// one the game speaks, and Japanese when it speaks none of them.
Language DesktopLanguage(const QStringList& uiLanguages);

// The language a command line names ("ja" or "en"), if the game speaks it.
std::optional<Language> LanguageNamed(const QString& code);

// The language's code in file names: "ja", "en".
QString LanguageCode(Language language);

}  // namespace app
