#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "game/Texts.h"
#include "platform/forms/qt/HelpWindow.h"

namespace {

// The help window's words, as the game gives them.
const QString kTitle = QString::fromUtf8(game::texts::kHelpTitle);
const QString kMissing = QString::fromUtf8(game::texts::kHelpFileMissing);

const QString kHelpFile = QStringLiteral(SORATOPI_SOURCE_DIR "/help/Soratopi.hlp");

TEST(HelpWindow, opensTheHelpFileAtTheTopicOfTheContextNumber)
{
    forms::HelpWindow help{kTitle, kMissing};
    help.showTopic(kHelpFile, 1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("ソラトピース")));
    const int topicOne = help.verticalScrollBar()->value();
    EXPECT_LT(topicOne, 20) << "topic 1 comes first";

    help.showTopic(kHelpFile, 3);
    EXPECT_GT(help.verticalScrollBar()->value(), topicOne + 100) << "a later topic scrolls into view";
}

// The help viewer handles a missing file itself; the game is not told.
TEST(HelpWindow, saysSoWhenTheHelpFileIsMissing)
{
    forms::HelpWindow help{kTitle, kMissing};
    help.showTopic(QStringLiteral("/nonexistent/Soratopi.hlp"), 1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("/nonexistent/Soratopi.hlp")));
}

// Anything but a plain file in the help file's place is a missing help file:
// a FIFO with no writer or an endless device must not stop the game.
TEST(HelpWindow, takesASpecialFileInTheHelpFilesPlaceForAMissingOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("Soratopi.hlp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.hlp")));

    for (const QString& special : {fifo, folder.filePath(QStringLiteral("folder.hlp")), QStringLiteral("/dev/zero")}) {
        forms::HelpWindow help{kTitle, kMissing};
        help.showTopic(special, 1);
        EXPECT_TRUE(help.isVisible()) << special.toStdString();
        EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("見つかりません"))) << special.toStdString();
    }
}

}  // namespace
