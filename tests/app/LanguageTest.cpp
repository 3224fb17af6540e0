#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

#include "app/Language.h"
#include "game/Board.h"
#include "game/ResultText.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/ProgramFolder.h"
#include "tests/support/DesignedForm1.h"
#include "tests/support/GameLanguage.h"

namespace {

using app::Language;

// What a player on a desktop in that locale gets: the labels, a menu, a
// result message and the clear frame the game would load.
struct LanguageCase {
    const char* locale;
    Language language;
    const char* tries;  // after the attempt number, at the second try
    const char* piecesLeft;
    const char* score;
    const char* gameMenu;
    const char* nearMiss;
    const char* clearFrame;
};

TEST(Language, followsTheDesktopWhereTheGameSpeaksItsLanguageAndJapaneseElsewhere)
{
    const LanguageCase cases[] = {
        {"ja_JP", Language::Japanese, "回目", "残り　　　パネル", "正解率", "ゲーム", "あと一歩！！",
         "data\\初級クリア(1).bmp"},
        {"en_US", Language::English, "tries", "Still         to go", "Score", "Game", "So close!!",
         "data\\EasyClear(1).bmp"},
        {"C", Language::Japanese, "回目", "残り　　　パネル", "正解率", "ゲーム", "あと一歩！！",
         "data\\初級クリア(1).bmp"},
        {"de_DE", Language::Japanese, "回目", "残り　　　パネル", "正解率", "ゲーム", "あと一歩！！",
         "data\\初級クリア(1).bmp"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.locale);
        const Language language = app::DesktopLanguage(QLocale(QString::fromLatin1(c.locale)).uiLanguages());
        EXPECT_EQ(language, c.language);
        const testing_support::GameLanguage words(language);
        testing_support::DesignedForm1 w;
        game::ShowTryCount(w, 2);
        EXPECT_EQ(w.Label8.caption(), c.tries);
        EXPECT_EQ(w.Label5.caption(), c.piecesLeft);
        EXPECT_EQ(w.Label1.caption(), c.score);
        EXPECT_EQ(w.MnuGame.caption(), c.gameMenu);
        EXPECT_EQ(game::FailureMessage(14), c.nearMiss);
        const std::string frame = sys::Translated(sys::datafiles::kBeginnerClear1);
        EXPECT_EQ(frame, c.clearFrame);
        EXPECT_TRUE(QFileInfo(QString::fromStdString(sys::DataPath(SORATOPI_BINARY_DIR "/", frame))).isFile());
    }
}

// The first language the game speaks decides, however far down the list.
TEST(Language, takesTheFirstOfTheDesktopsLanguagesThatTheGameSpeaks)
{
    const std::pair<QStringList, Language> cases[] = {
        {{"de-DE", "de", "en-GB", "ja-JP"}, Language::English},
        {{"fr-FR", "ja-JP", "en-US"}, Language::Japanese},
        {{"en_GB"}, Language::English},
        {{}, Language::Japanese},
    };
    for (const auto& [languages, expected] : cases) {
        EXPECT_EQ(app::DesktopLanguage(languages), expected) << languages.join(' ').toStdString();
    }
}

// The attempt counter's words follow the count where the language has plurals.
TEST(Language, countsTriesInTheWordsOfTheCount)
{
    const testing_support::GameLanguage english(Language::English);
    testing_support::DesignedForm1 w;
    game::ShowTryCount(w, 1);
    EXPECT_EQ(w.Label9.caption() + " " + w.Label8.caption(), " 1 try");
    game::ShowTryCount(w, 3);
    EXPECT_EQ(w.Label9.caption() + " " + w.Label8.caption(), " 3 tries");
}

}  // namespace
