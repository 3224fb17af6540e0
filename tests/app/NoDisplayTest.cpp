/*
 * Tests the choice of message in steps: whether the session is Wayland, whether one of the given
 * folders holds Qt's Wayland plugin, and which of two texts those two answers select. The inputs
 * are passed as plain arguments, so the tests set no environment variables and only the folder
 * search touches the disk. The last test translates both texts and looks for the names a player
 * needs.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/NoDisplay.h"
#include "game/Texts.h"
#include "tests/support/GameLanguage.h"

// The line a player reads when the game reaches no display: on a Wayland
// desktop whose Qt has no Wayland platform, the package that brings it.
namespace {

TEST(NoDisplay, aWaylandDesktopIsOneThatNamesACompositorOrSaysSo)
{
    // A null pointer stands for an unset variable and is kept apart from an empty one; both must
    // count as no Wayland. In the last row the compositor's name outweighs a session type of x11.
    const struct {
        const char* waylandDisplay;
        const char* sessionType;
        bool wayland;
    } cases[] = {
        {nullptr, nullptr, false},     {"", "", false},        {nullptr, "x11", false}, {nullptr, "tty", false},
        {"wayland-0", nullptr, true},  {nullptr, "wayland", true}, {"wayland-1", "x11", true},
    };
    for (const auto& c : cases) {
        // Building a std::string from a null pointer is undefined, so unset values are replaced
        // before they are joined.
        SCOPED_TRACE(std::string(c.waylandDisplay ? c.waylandDisplay : "(unset)") + " / " + (c.sessionType ? c.sessionType : "(unset)"));
        EXPECT_EQ(app::IsWaylandSession(c.waylandDisplay, c.sessionType), c.wayland);
    }
}

TEST(NoDisplay, findsQtsWaylandPlatformInAnyOfItsFolders)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string xOnly = root + "/x-only", withWayland = root + "/with-wayland";
    std::filesystem::create_directories(xOnly);
    std::filesystem::create_directories(withWayland);
    // The plugin files are empty, so only their names can tell the two folders apart.
    std::ofstream(xOnly + "/libqxcb.so") << "";
    std::ofstream(withWayland + "/libqxcb.so") << "";
    std::ofstream(withWayland + "/libqwayland-generic.so") << "";

    EXPECT_FALSE(app::HasWaylandPlatform({}));
    // A missing folder must be passed over, not end the search.
    EXPECT_FALSE(app::HasWaylandPlatform({root + "/missing", xOnly}));
    EXPECT_TRUE(app::HasWaylandPlatform({root + "/missing", xOnly, withWayland}));
}

TEST(NoDisplay, namesThePackageOnlyOnAWaylandDesktopWithoutTheWaylandPlatform)
{
    EXPECT_STREQ(app::NoDisplayText(false, false), game::texts::kNoDisplay);
    EXPECT_STREQ(app::NoDisplayText(false, true), game::texts::kNoDisplay);
    EXPECT_STREQ(app::NoDisplayText(true, true), game::texts::kNoDisplay);
    EXPECT_STREQ(app::NoDisplayText(true, false), game::texts::kNoWaylandPlatform);
}

// Both lines name every way to a display, in either language; the second the package.
TEST(NoDisplay, bothLinesNameTheWaysToADisplayInThePlayersLanguage)
{
    for (const app::Language language : {app::Language::Japanese, app::Language::English}) {
        // Named so that it lives until the end of the loop body, past both translations.
        testing_support::GameLanguage words(language);
        const std::string noDisplay = game::Translated(game::texts::kNoDisplay);
        const std::string noPlatform = game::Translated(game::texts::kNoWaylandPlatform);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            EXPECT_NE(noDisplay.find(name), std::string::npos) << noDisplay;
        }
        EXPECT_NE(noPlatform.find("qt6-wayland"), std::string::npos) << noPlatform;
        EXPECT_NE(noPlatform.find("QT_QPA_PLATFORM"), std::string::npos) << noPlatform;
        const bool english = language == app::Language::English;
        // Checked both ways: the English text must have this prefix and the Japanese must not, so
        // a text left untranslated fails in one pass.
        EXPECT_EQ(noDisplay.starts_with("Soratopi: "), english) << noDisplay;
        EXPECT_EQ(noPlatform.starts_with("Soratopi: "), english) << noPlatform;
    }
}

}  // namespace
