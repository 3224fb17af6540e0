#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "platform/forms/qt/ClientArea.h"
#include "platform/forms/qt/FormView.h"
#include "platform/forms/qt/PictureImages.h"
#include "tests/support/DesignedForm1.h"

namespace {

class FormViewInput : public ::testing::Test {
protected:
    FormViewInput()
    {
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        w.form.onKeyDown = [this](int keyCode, int) { keys.push_back(keyCode); };
    }

    testing_support::DesignedForm1 w;
    forms::Screen screen{w.form};
    forms::FormView view{w.form, screen};
    std::vector<int> keys;
};

// The form sees every key first, once, even while a button has the focus; the button still gets it.
TEST_F(FormViewInput, keysReachTheFormBeforeTheFocusedButton)
{
    auto* button = qobject_cast<QPushButton*>(view.widgetFor(w.CmdStart));
    ASSERT_NE(button, nullptr);
    button->setFocus();
    int clicks = 0;
    w.CmdStart.onClick = [&clicks] { ++clicks; };

    QTest::keyClick(button, Qt::Key_M);
    QTest::keyClick(button, Qt::Key_Space);

    EXPECT_EQ(keys, (std::vector<int>{77, Qt::Key_Space}));
    EXPECT_EQ(clicks, 1) << "the space bar still presses the focused button";
}

// The carry cursor is the form's pointer icon: the blank icon shows nothing.
TEST_F(FormViewInput, pointerKind99ShowsThePointerIconAndTheBlankIconShowsNothing)
{
    QWidget* client = view.clientArea();
    EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);

    w.form.setMousePointer(forms::kCustomPointer);
    const QPixmap blank = client->cursor().pixmap();
    ASSERT_FALSE(blank.isNull());
    const QImage pixels = blank.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) ASSERT_EQ(qAlpha(pixels.pixel(x, y)), 0);

    w.form.setMouseIcon(forms::LoadPicture(SORATOPI_SOURCE_DIR "/data/ziguso.ico"));
    EXPECT_EQ(client->cursor().pixmap().size(), QSize(32, 32));

    w.form.setMousePointer(forms::kDefaultPointer);
    EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);
}

// Restored from the task bar, the window repaints from its kept image: what
// the blitter painted is gone until the next pass paints it again.
TEST_F(FormViewInput, restoringTheWindowRepaintsItFromItsKeptImage)
{
    screen.image().setPixelColor(400, 200, QColor(1, 2, 3));
    view.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    view.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.image().pixelColor(400, 200), screen.keptImage().pixelColor(400, 200));
}

}  // namespace
