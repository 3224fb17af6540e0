/*
 * Starts the real program on its own X server with its sound font on a mounted file system that
 * withholds reads, then sends Ctrl+Q and times the exit. The order matters: the font is added,
 * reads are held, the game is seen to be waiting on one, and only then is the key sent. Missing
 * tools or a failed mount skip the test instead of failing it.
 */
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/FakeMusicSong.h"
#include "tests/support/HeldStorage.h"
#include "tests/support/OwnXServer.h"
#include "tests/support/TestSoundFont.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Quitting always quits: with the sound font on storage that has stopped
// answering, Ctrl+Q ends the program within a second, its window with it.
TEST(QuitWhileStorageHangs, theProgramEndsWithinASecondWhateverTheStorageDoes)
{
    if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << "no " << tool;
    }
    testsupport::HeldStorage storage;
    if (!storage.mounted()) GTEST_SKIP() << "FUSE cannot mount here";
    storage.add("font.sf2", testsupport::ReadFile(testsupport::TestSoundFont()));
    storage.holdReads();
    testsupport::OwnXServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(SORATOPI_BINARY_DIR "/soratopi"),
               {QStringLiteral("--soundfont"), QString::fromStdString(storage.path("font.sf2"))});
    ASSERT_TRUE(game.waitForStarted());
    // Proves that a read is really stuck before quitting; otherwise the game could end before
    // touching the storage and the test would show nothing.
    ASSERT_TRUE(storage.waitForHeldRequests(1, 30s)) << "the game never read its sound font";

    QProcess key;
    key.setProcessEnvironment(environment);
    // xdotool waits for a visible window of this very process and focuses it before sending the
    // key, so the key cannot arrive ahead of the window.
    key.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--pid", QString::number(game.processId()),
                                          "--name", ".", "windowfocus", "--sync", "key", "ctrl+q"});
    ASSERT_TRUE(key.waitForFinished(20000));
    // The clock starts once xdotool has finished, which keeps its search for the window out of the
    // measured time.
    const auto pressed = Clock::now();
    const bool ended = game.waitForFinished(3000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pressed);
    // The held read is answered only after the time is taken, so a game that was stuck on it gets
    // a chance to end by itself within the next 10 seconds.
    storage.letGo();
    if (!ended) game.waitForFinished(10000);
    EXPECT_TRUE(ended) << "still running 3 s after Ctrl+Q";
    EXPECT_LT(took, 1s);
    EXPECT_EQ(game.exitCode(), 0);
    std::printf("the game ended %lld ms after Ctrl+Q, its sound font's read held\n", static_cast<long long>(took.count()));
}

}  // namespace
