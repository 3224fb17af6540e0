#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "app/ThreadHeadroom.h"
#include "tests/support/LimitedUser.h"
#include "tests/support/OwnXServer.h"

namespace {

// The game on a real X display as a user bound by a limit on processes:
// where Qt would wait forever for a thread it cannot start, the game says
// why and exits; from the limit that leaves Qt its threads, it starts and
// quits without a word.
TEST(ProcessLimitInWindow, tooFewProcessesForTheWindowGiveAMessageNeverAHang)
{
    const testsupport::LimitedUser user(61000);
    if (const std::string why = user.unavailable(QStringLiteral(SORATOPI_BINARY_DIR "/soratopi")); !why.empty())
        GTEST_SKIP() << why;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "needs Xvfb for the window";
    testsupport::OwnXServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    // The game's own thread and those Qt waits for, as many as this machine's
    // processors make it: starting needs them all, whatever else may not run.
    const int needed = 1 + app::ThreadsQtWaitsFor();
    const struct {
        int limit;
        int status;
        bool message;
    } cases[] = {{needed - 3, 1, true}, {needed - 2, 1, true}, {needed - 1, 1, true}, {needed, 0, false}, {needed + 3, 0, false}};
    for (const auto& [limit, status, message] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), x.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), user.home());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), user.home());
        environment.remove(QStringLiteral("PULSE_SERVER"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
        environment.remove(QStringLiteral("SORATOPI_DEBUG"));
        environment.remove(QStringLiteral("SDL_AUDIODRIVER"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QDir::tempPath());
        program.start(QStringLiteral("setpriv"), user.command(limit, {SORATOPI_BINARY_DIR "/soratopi", "--quit-after-first-frame",
                                                                      "--language", "ja"}));
        const bool ended = program.waitForFinished(30000);
        if (!ended) program.kill();
        ASSERT_TRUE(ended) << "limit " << limit << ": hung";
        EXPECT_EQ(program.exitCode(), status) << "limit " << limit;
        const std::string said = program.readAllStandardError().toStdString();
        if (message) {
            EXPECT_NE(said.find("ulimit -u"), std::string::npos) << "limit " << limit << ": " << said;
        } else {
            EXPECT_EQ(said, "") << "limit " << limit;
        }
    }
}

}  // namespace
