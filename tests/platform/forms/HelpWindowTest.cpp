/*
 * Opens the help window on a real help file and on a missing one, then judges it by its visible
 * text and scroll position.
 */
#include <QScrollBar>
#include <gtest/gtest.h>

#include "platform/forms/HelpWindow.h"

namespace {

const QString kHelpFile = QStringLiteral(SORATOPI_SOURCE_DIR "/help/Soratopi.hlp");

TEST(HelpWindow, opensTheHelpFileAtTheTopicOfTheContextNumber)
{
    forms::HelpWindow help;
    help.showTopic(kHelpFile, 1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("ソラトピース")));
    // Kept as the reference: topic 3 must scroll at least 101 units further, which shows that the
    // context number moves the view.
    const int topicOne = help.verticalScrollBar()->value();
    EXPECT_LT(topicOne, 20) << "topic 1 comes first";

    help.showTopic(kHelpFile, 3);
    EXPECT_GT(help.verticalScrollBar()->value(), topicOne + 100) << "a later topic scrolls into view";
}

// The help viewer handles a missing file itself; the game is not told.
TEST(HelpWindow, saysSoWhenTheHelpFileIsMissing)
{
    forms::HelpWindow help;
    help.showTopic(QStringLiteral("/nonexistent/Soratopi.hlp"), 1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("見つかりません")));
    // The message must also name the path that was tried.
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("/nonexistent/Soratopi.hlp")));
}

}  // namespace
