#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "app/Soratopi.h"
#include "platform/forms/qt/ClientArea.h"

namespace testing_support {

// The whole game on the offscreen window, driven from inside its own main
// loop: each pass of the loop runs the next step of a script, so drawing
// passes and the music upkeep run between steps as they do for a player.
class GameSession {
public:
    struct Ended {};
    // A step returns false to be run again on the next pass (waiting for something).
    using Step = std::function<bool()>;

    GameSession() : game_(SORATOPI_BINARY_DIR)
    {
        game_.endProgram() = [] { throw Ended{}; };
        game_.window().form.setEventPump([this] { pass(); });
        // Wakes the wait for events, as the display's frames do in the game.
        frames_.start(5);
        clock_.start();
    }

    void then(Step step) { steps_.push_back(std::move(step)); }
    void thenDo(std::function<void()> action)
    {
        steps_.push_back([action] {
            action();
            return true;
        });
    }

    // Starts the game and runs the script; the game quits after its last step.
    void run()
    {
        // Input reaches the window only once the system shows it, and the
        // player's first action comes once the game has started up.
        steps_.push_front([this] {
            const QWindow* window = game_.view().windowHandle();
            return window && window->isExposed() && game_.startedUp();
        });
        thenDo([this] { game_.window().CmdEnd.click(); });
        EXPECT_THROW(game_.Run(), Ended);
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps did not run";
    }

    app::Soratopi& game() { return game_; }
    game::Form1& w() { return game_.window(); }
    game::GameState& s() { return game_.state(); }
    QWidget* client() { return game_.view().clientArea(); }
    QWidget* widget(const forms::Control& control) { return game_.view().widgetFor(control); }

    // A real drag with the mouse: press, a move over the board, release.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(client(), Qt::LeftButton, {}, from);
        QTest::mouseMove(client(), (from + to) / 2);
        QTest::mouseRelease(client(), Qt::LeftButton, {}, to);
    }
    void click(const forms::Control& button) { QTest::mouseClick(widget(button), Qt::LeftButton); }
    // A key as the player types it: to the control with the focus, or to the window.
    void type(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(&game_.view()), key);
    }
    // Waits until the window is the active one, so keys and the focus behave as for a player.
    void thenActivate()
    {
        then([this] {
            game_.view().activateWindow();
            return game_.view().isActiveWindow();
        });
    }

private:
    void pass()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        game_.screen().flushDeferredRepaints();
        if (clock_.hasExpired(kTimeLimitMs)) {
            ADD_FAILURE() << "the script did not finish within " << kTimeLimitMs << " ms";
            throw Ended{};
        }
        if (steps_.empty()) return;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (!step()) steps_.push_front(std::move(step));
    }

    static constexpr qint64 kTimeLimitMs = 120000;
    app::Soratopi game_;
    QTimer frames_;
    std::deque<Step> steps_;
    QElapsedTimer clock_;
};

}  // namespace testing_support
