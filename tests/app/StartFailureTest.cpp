/*
 * Runs the whole game against data folders that are broken in different ways and compares the exit
 * status and the single message box with the exact text expected. Each case lays out its own
 * temporary folder before the game is constructed on it, and scripted dialogs take the message in
 * place of the screen.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Soratopi.h"
#include "infrastructure/system/DataFolder.h"
#include "tests/support/ScriptedDialogs.h"

// A game that cannot load a data file at start-up tells the player which file
// and why, in Japanese from end to end, and ends with a failure status.
namespace {

namespace fs = std::filesystem;

// `layOut` receives an empty folder and fills it; `missingFile` is relative to that folder, and
// `reason` is the last line of the message.
struct StartCase {
    const char* what;
    std::function<void(const fs::path& folder)> layOut;
    const char* missingFile;
    const char* reason;
};

void CopyBuildData(const fs::path& folder)
{
    fs::copy(fs::path(SORATOPI_BINARY_DIR) / "data", folder / "data", fs::copy_options::recursive);
}

TEST(StartFailure, namesTheDataFileItCannotLoadAndWhy)
{
    const StartCase cases[] = {
        {"nothing found beside the program or installed", [](const fs::path&) {}, "data/sori.bmp",
         "このファイルが見つかりません。"},
        {"the default picture is no picture",
         [](const fs::path& folder) {
             fs::create_directories(folder / "data");
             // The file exists but holds plain text, so the reason changes from not found to not
             // loadable. The temporary stream closes at the end of the statement, which puts the
             // text on disk before the game reads it.
             std::ofstream(folder / "data/sori.bmp") << "not a picture";
         },
         "data/sori.bmp", "このファイルを読み込めません。"},
        {"a jingle is missing",
         [](const fs::path& folder) {
             // Starts from a complete copy so that the removed jingle is the only thing wrong.
             CopyBuildData(folder);
             fs::remove(folder / "data/Fanfare5.wav");
         },
         "data/Fanfare5.wav", "このファイルが見つかりません。"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        c.layOut(folder);
        testing_support::ScriptedDialogs dialogs;
        app::Soratopi game(sys::DataFolder(folder.string()));
        // Must be set before Run, which shows the message itself and then returns the status.
        game.window().form.dialogs() = &dialogs;

        EXPECT_EQ(game.Run(), EXIT_FAILURE);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const std::string expected =
            "ソラトピースを起動できません。\n" + (folder / c.missingFile).string() + "\n" + c.reason;
        EXPECT_EQ(dialogs.messages[0].text, expected);
        EXPECT_EQ(dialogs.messages[0].caption, "Soratopi");
    }
}

}  // namespace
