#pragma once

#include "app/QtTranslations.h"

namespace testing_support {

// The game's words in a language, from the translations the build lays
// beside the program, for as long as it lives; Japanese again afterwards.
class GameLanguage {
public:
    explicit GameLanguage(app::Language language)
    {
        app::InstallGameTranslation(language, app::TranslationsFolder(SORATOPI_BINARY_DIR));
    }
    ~GameLanguage() { app::InstallGameTranslation(app::Language::Japanese, {}); }
    GameLanguage(const GameLanguage&) = delete;
    GameLanguage& operator=(const GameLanguage&) = delete;
};

}  // namespace testing_support
