/*
 * Runs a DecodeWait over a shown window and checks what gets through while it waits: repaints do,
 * timer ticks and a close do not. The fixture counts paints, ticks and unloads, and
 * waitWhileDecoding() calls the wait over and over. The second test then processes events normally
 * to see the timer come back.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "app/DecodeWait.h"
#include "app/Form1Design.h"
#include "platform/forms/qt/ClientArea.h"
#include "platform/forms/qt/FormView.h"
#include "platform/forms/qt/Screen.h"
#include "tests/support/PaintCounter.h"

namespace {

using testing_support::PaintCounter;

class DecodeWaitTest : public ::testing::Test {
protected:
    DecodeWaitTest()
    {
        w.form.onUnload = [this] { ++unloads; };
        w.Timer1.onTimer = [this] { ++ticks; };
        // At 5 ms, some twenty ticks fall due in a 100 ms wait, so a count of zero means they were
        // held back.
        w.Timer1.setInterval(5);
        view.show();
        view.clientArea()->installEventFilter(&paints);
    }

    // Gives the window its turns for `milliseconds`, as the game does while a picture decodes.
    void waitWhileDecoding(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (!clock.hasExpired(milliseconds)) wait();
    }

    // Declaration order matters: each object is built from references to those above it.
    app::DesignedForm1 w;
    forms::Screen screen{w.form};
    forms::FormView view{w.form, screen};
    app::DecodeWait wait{screen, view};
    PaintCounter paints;
    int unloads = 0;
    int ticks = 0;
};

TEST_F(DecodeWaitTest, repaintsTheWindowButRunsNoTimerTickAndHoldsBackAClose)
{
    w.Timer1.setEnabled(true);
    view.clientArea()->update();
    // Posted, not sent, so the close is delivered during the wait below.
    QCoreApplication::postEvent(&view, new QCloseEvent);

    waitWhileDecoding(100);

    EXPECT_GT(paints.paints, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(wait.takeDeferredClose());
    // The first call cleared the deferred close, so it is reported once.
    EXPECT_FALSE(wait.takeDeferredClose());
}

TEST_F(DecodeWaitTest, theTimerTicksAgainOnceTheMainLoopProcessesEvents)
{
    w.Timer1.setEnabled(true);
    waitWhileDecoding(50);

    QElapsedTimer clock;
    clock.start();
    while (ticks == 0 && !clock.hasExpired(2000)) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_GT(ticks, 0);
    EXPECT_FALSE(wait.takeDeferredClose());
}

}  // namespace
