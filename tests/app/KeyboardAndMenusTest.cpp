#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "game/Grid.h"
#include "platform/forms/qt/ClientArea.h"
#include "platform/forms/qt/FormView.h"
#include "tests/support/DesignedForm1.h"

namespace {

// The window as the design builds it, shown and active, so keys and focus behave as for a player.
class KeyboardAndMenus : public ::testing::Test {
protected:
    KeyboardAndMenus()
    {
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    QAction* gameMenu() const { return view.menuBar()->actions().at(0); }
    QAction* bgmMenu() const { return view.menuBar()->actions().at(1); }

    // The controls that Tab reaches, in order, starting from the first of them.
    std::vector<std::string> tabStops()
    {
        std::vector<std::string> names;
        view.widgetFor(w.CmdHyoji)->setFocus();
        QWidget* first = QApplication::focusWidget();
        QWidget* focus = first;
        do {
            names.push_back(nameOf(focus));
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        } while (focus && focus != first && names.size() < 20);
        return names;
    }

    std::string nameOf(const QWidget* widget) const
    {
        for (forms::Control* control : w.form.controls())
            if (view.widgetFor(*control) == widget) return control->name();
        return widget ? "?" : "none";
    }

    testing_support::DesignedForm1 w;
    forms::Screen screen{w.form};
    forms::FormView view{w.form, screen};
};

// Only 再生 and 停止 carry a check mark; every other entry is a plain command.
TEST_F(KeyboardAndMenus, onlyTheMusicsPlayAndStopAreCheckable)
{
    for (QAction* menu : view.menuBar()->actions()) {
        EXPECT_FALSE(menu->isCheckable()) << menu->text().toStdString();
        if (!menu->menu()) continue;
        for (QAction* item : menu->menu()->actions()) {
            const bool music = item->text() == QStringLiteral("再生") || item->text() == QStringLiteral("停止");
            EXPECT_EQ(item->isCheckable(), music) << item->text().toStdString();
        }
    }
}

// Tab follows the design's order and skips what is hidden or disabled.
TEST_F(KeyboardAndMenus, tabVisitsTheVisibleEnabledControlsInTheDesignsOrder)
{
    w.CmdHyoji.setEnabled(true);
    w.CmdJido.setEnabled(true);
    w.CmdMoitido.show();
    w.CmdEnd.show();
    w.PicRogo.show();
    EXPECT_EQ(tabStops(), (std::vector<std::string>{"CmdHyoji", "CmdJido", "CmdMoitido", "CmdEnd", "CmdStart",
                                                     "Pic1", "PicRogo"}));

    w.CmdJido.setEnabled(false);
    w.CmdEnd.hide();
    w.PicRogo.hide();
    EXPECT_EQ(tabStops(), (std::vector<std::string>{"CmdHyoji", "CmdMoitido", "CmdStart", "Pic1"}));
}

// The commands a keyboard player needs have their keys, shown beside the entries.
TEST_F(KeyboardAndMenus, menuKeysRunTheirCommandsAndF10OpensTheGameMenu)
{
    std::vector<std::string> ran;
    for (forms::MenuItem* item : {&w.MnuBetu, &w.MnuEnd, &w.MnuHelp, &w.MnuMoitido})
        item->onClick = [&ran, item] { ran.push_back(item->name()); };
    QWidget* focus = view.widgetFor(w.CmdStart);
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_F1);
    EXPECT_EQ(ran, (std::vector<std::string>{"MnuBetu", "MnuEnd", "MnuHelp"}));
    const QList<QAction*> items = gameMenu()->menu()->actions();
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(items[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    QTest::keyClick(focus, Qt::Key_F10);
    EXPECT_EQ(view.menuBar()->activeAction(), gameMenu());
}

// The hand's keys stay with the form; every other key goes on to the focused button.
TEST_F(KeyboardAndMenus, keysTheFormTakesNeverReachTheFocusedButton)
{
    w.form.onKeyDown = [](int& keyCode, int) {
        if (keyCode == 39) keyCode = 0;
    };
    int clicks = 0;
    w.CmdStart.onClick = [&clicks] { ++clicks; };
    QWidget* button = view.widgetFor(w.CmdStart);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), button) << "the arrow moved nothing but the hand";
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
}

QAccessibleInterface* FindNamed(QAccessibleInterface* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child && child->text(QAccessible::Name) == name) return child;
    }
    return nullptr;
}

// A screen reader hears the counters and the score as the player sees them, and what each control is for.
TEST_F(KeyboardAndMenus, aScreenReaderHearsTheCountersTheScoreAndEveryButton)
{
    w.Label7.setCaption(" 16");
    w.Label9.setCaption(" 2");
    w.Label2.setCaption(" 12/16 = 75%");
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(view.clientArea());
    ASSERT_NE(area, nullptr);
    for (const char* spoken : {"残り 16 パネル", "2 回目", "正解率 12/16 = 75%", "表示", "自動",
                               "ピクチャ読み込み", "盤面"}) {
        QAccessibleInterface* found = FindNamed(area, QString::fromUtf8(spoken));
        ASSERT_NE(found, nullptr) << spoken;
        EXPECT_FALSE(found->text(QAccessible::Description).isEmpty()) << spoken;
    }
    w.Label7.setCaption(" 15");
    EXPECT_NE(FindNamed(area, QStringLiteral("残り 15 パネル")), nullptr) << "the counter is read as it changes";
    w.Label4.setCaption("努力が\r足りません！！");
    EXPECT_NE(FindNamed(area, QStringLiteral("努力が 足りません！！")), nullptr) << "two lines read as one";
}

// Before the first result the score label still holds the design's
// placeholder caption: a screen reader hears what the label is, never a
// control's design name.
TEST_F(KeyboardAndMenus, aScreenReaderNeverHearsADesignName)
{
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(view.clientArea());
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(w.Label2.caption(), "Label2");
    EXPECT_NE(FindNamed(area, QStringLiteral("正解率")), nullptr) << "the score label by its role alone";
    for (int i = 0; i < area->childCount(); ++i) {
        const QString spoken = area->child(i)->text(QAccessible::Name);
        for (const forms::Control* control : w.form.controls()) {
            EXPECT_FALSE(spoken.contains(QString::fromStdString(control->name()))) << spoken.toStdString();
        }
    }
    w.Label2.setCaption(" 12/16 = 75%");
    EXPECT_NE(FindNamed(area, QStringLiteral("正解率 12/16 = 75%")), nullptr) << "and with the score once there is one";
}

}  // namespace
