/*
 * Builds the designed form, shows it in a real Qt window and compares the resulting widgets,
 * window flags, menus and fonts with the expected design. The form is the model and the view turns
 * it into widgets, so the tests name a control on the form and look up its widget or action
 * through the view. Each test gets a newly built form and view, so a change made in one cannot
 * reach another.
 */
#include <QAction>
#include <QFontInfo>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/forms/qt/ClientArea.h"
#include "platform/forms/qt/Fonts.h"
#include "platform/forms/qt/FormView.h"
#include "tests/support/DesignedForm1.h"

namespace {

class WindowDesign : public ::testing::Test {
protected:
    // Qt reports a child as visible only when its window is shown too, so without this call each
    // visibility expected as true would fail.
    WindowDesign() { view.show(); }

    // Members are built in this order and destroyed in reverse: the screen and the view are given
    // the form, so the form comes first and outlives them.
    testing_support::DesignedForm1 w;
    forms::Screen screen{w.form};
    forms::FormView view{w.form, screen};
};

struct WidgetCase {
    const char* name;
    QRect geometry;
    bool visible;
    bool enabled;
    const char* text;
};

// The real widgets stand where the design puts them, in their first state.
TEST_F(WindowDesign, showsEveryChildWindowInItsDesignState)
{
    const std::vector<std::pair<const forms::Control*, WidgetCase>> cases{
        {&w.CmdHyoji, {"CmdHyoji", QRect(48, 352, 63, 30), true, false, "表示"}},
        {&w.CmdJido, {"CmdJido", QRect(128, 352, 63, 30), true, false, "自動"}},
        {&w.CmdStart, {"CmdStart", QRect(296, 352, 63, 30), true, true, "ピクチャ読み込み"}},
        {&w.CmdMoitido, {"CmdMoitido", QRect(376, 352, 63, 30), false, true, "もう一度"}},
        {&w.CmdEnd, {"CmdEnd", QRect(472, 352, 63, 30), false, true, "終了"}},
        {&w.Pic1, {"Pic1", QRect(19, 52, 282, 282), true, true, ""}},
        {&w.PicRogo, {"PicRogo", QRect(424, 304, 200, 43), false, true, ""}},
    };
    for (const auto& [control, expected] : cases) {
        QWidget* widget = view.widgetFor(*control);
        // Stops the test here, since the lines below use the widget's pointer.
        ASSERT_NE(widget, nullptr) << expected.name;
        EXPECT_EQ(widget->geometry(), expected.geometry) << expected.name;
        EXPECT_EQ(widget->isVisible(), expected.visible) << expected.name;
        EXPECT_EQ(widget->isEnabled(), expected.enabled) << expected.name;
        // The cast gives null for a widget that is no push button, so the empty texts listed for
        // the two pictures are not compared.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            EXPECT_EQ(button->text().toStdString(), expected.text) << expected.name;
    }
}

TEST_F(WindowDesign, hasAFixedClientAreaTheCaptionAndNoMaximizeButton)
{
    EXPECT_EQ(view.clientArea()->size(), QSize(634, 404));
    EXPECT_EQ(view.windowTitle().toStdString(), "ソラトピース");
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(view.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
}

TEST_F(WindowDesign, buildsTheMenusWithTheirCheckMarksAndSeparators)
{
    const QList<QAction*> bar = view.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text().toStdString(), "ゲーム");
    EXPECT_EQ(bar[1]->text().toStdString(), "BGM");
    EXPECT_EQ(bar[2]->text().toStdString(), "ヘルプ");
    EXPECT_EQ(bar[2]->menu(), nullptr) << "ヘルプ is a command, not a menu";

    const QList<QAction*> game = bar[0]->menu()->actions();
    ASSERT_EQ(game.size(), 4);
    EXPECT_EQ(game[0]->text().toStdString(), "このステージを最初から");
    EXPECT_EQ(game[1]->text().toStdString(), "別の絵で最初から");
    EXPECT_TRUE(game[2]->isSeparator());
    EXPECT_EQ(game[3]->text().toStdString(), "終了");

    const QList<QAction*> bgm = bar[1]->menu()->actions();
    ASSERT_EQ(bgm.size(), 4);
    EXPECT_TRUE(bgm[0]->isChecked());
    EXPECT_FALSE(bgm[1]->isChecked());
    EXPECT_TRUE(bgm[2]->isSeparator());
    EXPECT_EQ(bgm[3]->text().toStdString(), "曲の選択");

    // The form's items are changed after the view was built, and the actions fetched earlier are
    // asked again: a change must reach the existing actions, not wait for a new menu.
    w.MnuBGMOFF.setChecked(true);
    w.MnuMoitido.setEnabled(false);
    EXPECT_TRUE(bgm[1]->isChecked());
    EXPECT_FALSE(game[0]->isEnabled());
}

// Without the substitution fontconfig answers a font with no Japanese glyph design.
TEST_F(WindowDesign, resolvesTheDesignFontToIpaPGothic)
{
    const QFont font = forms::ToQFont(forms::Font{12, true, false});
    // QFontInfo tells which font was really matched, while QFont itself would just repeat the
    // family asked for.
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "IPAPGothic");
}

TEST_F(WindowDesign, wrapsAButtonCaptionWiderThanItsButtonOntoTwoLines)
{
    auto* button = qobject_cast<QPushButton*>(view.widgetFor(w.CmdStart));
    ASSERT_NE(button, nullptr);
    const QFontMetrics metrics(button->font());
    // The limits are the button's 63 by 30 pixels less 4 each way, 59 by 26. The rectangle is 100
    // high so that the wrapped text can show its full height.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, 59, 100), Qt::AlignCenter | Qt::TextWordWrap,
                                               button->text());
    EXPECT_GT(metrics.horizontalAdvance(button->text()), 59) << "the caption does not fit on one line";
    EXPECT_LE(wrapped.width(), 59);
    EXPECT_LE(wrapped.height(), 26) << "two lines fit inside the 30-pixel button";
}

}  // namespace
