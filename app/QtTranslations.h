#pragma once

#include <QString>

#include "app/Language.h"

class QCoreApplication;

namespace app {

// The game's own words in `language`: loads the game's translation from
// `folder` (soratopi_en.qm…) and hands it to sys::Translated. Japanese, the
// language the game is written in, needs none; without its file a language
// stays Japanese. Needs no application object, so even the message for a
// display that cannot be opened is in the player's language.
void InstallGameTranslation(Language language, const QString& folder);

// Qt's own words (dialog buttons, labels, tooltips, the usage text) in the
// game's language, whatever the player's locale. Without Qt's translation
// installed, Qt's own words stay as they are.
void InstallQtTranslations(QCoreApplication& application, Language language);

// Where the game's translations lie under its data folder.
QString TranslationsFolder(const std::string& dataFolder);

}  // namespace app
