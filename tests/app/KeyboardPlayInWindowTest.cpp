#include <gtest/gtest.h>

#include "game/BoardGeometry.h"
#include "platform/forms/qt/KeyboardFrame.h"
#include "tests/support/GameSession.h"

namespace {

using testing_support::GameSession;

// The hand walked to a place of the 8 × 4 grid with the arrow keys alone.
void WalkHandTo(GameSession& session, int column, int row)
{
    const game::KeyboardHand& hand = session.s().Hand;
    while (hand.column < column) session.type(Qt::Key_Right);
    while (hand.column > column) session.type(Qt::Key_Left);
    while (hand.row < row) session.type(Qt::Key_Down);
    while (hand.row > row) session.type(Qt::Key_Up);
}

// What the player sees of the client area, child windows and the hand's frame included.
QImage Seen(GameSession& session) { return session.client()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRect PlaceRect(game::Point origin, const game::GameState& s)
{
    return QRect(static_cast<int>(origin.x), static_cast<int>(origin.y), s.CellWidth, s.CellHeight);
}

// Every pixel of the one-pixel ring around `place` is the frame's colour.
void ExpectFramed(const QImage& seen, const QRect& place)
{
    const QRect ring = place.adjusted(-1, -1, 1, 1);
    for (int x = ring.left(); x <= ring.right(); ++x) {
        ASSERT_EQ(seen.pixelColor(x, ring.top()), forms::KeyboardFrame::colour()) << x;
        ASSERT_EQ(seen.pixelColor(x, ring.bottom()), forms::KeyboardFrame::colour()) << x;
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        ASSERT_EQ(seen.pixelColor(ring.left(), y), forms::KeyboardFrame::colour()) << y;
        ASSERT_EQ(seen.pixelColor(ring.right(), y), forms::KeyboardFrame::colour()) << y;
    }
}

// A whole beginner round from the keyboard alone: every piece carried with
// the arrows and Return, then Tab to 表示 and Space, to the revealed score.
TEST(KeyboardPlayInWindow, aWholeBeginnerRoundPlayedFromTheKeyboardAlone)
{
    GameSession session;
    game::Form1& w = session.w();
    game::GameState& s = session.s();
    session.thenActivate();
    session.thenDo([&] {
        EXPECT_EQ(QApplication::focusWidget(), session.widget(w.CmdStart));
        for (int n = 0; n < game::kPieces; ++n) {
            WalkHandTo(session, 4 + n % 4, n / 4);
            session.type(Qt::Key_Return);
            ASSERT_EQ(s.SelectedPiece, n);
            WalkHandTo(session, n % 4, n / 4);
            session.type(n % 2 ? Qt::Key_Enter : Qt::Key_Return);
            ASSERT_EQ(s.CellPiece[n], n);
        }
        ASSERT_EQ(s.PlacedCount, game::kPieces);
        for (int tab = 0; tab < 10 && QApplication::focusWidget() != session.widget(w.CmdHyoji); ++tab)
            session.type(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), session.widget(w.CmdHyoji));
        session.type(Qt::Key_Space);
    });
    session.then([] { return true; });
    session.thenDo([&] {
        EXPECT_EQ(w.Label2.caption(), " 16/16 = 100%");
        EXPECT_TRUE(w.Label2.visible());
        EXPECT_FALSE(session.widget(w.Pic1)->isVisible());
        EXPECT_TRUE(w.Timer1.enabled()) << "a perfect round starts the clear sequence";
    });
    session.run();
}

// The frame rings the hand's place and never shows what a mouse player would
// not see: over the carried piece's tray place and over a cell holding a
// hidden piece, the place shows exactly what it shows without the frame.
TEST(KeyboardPlayInWindow, theFrameNeverShowsAHiddenPieceAndGoesWithTheMouse)
{
    GameSession session;
    game::Form1& w = session.w();
    game::GameState& s = session.s();
    QImage before;
    session.thenActivate();
    session.thenDo([&] { before = Seen(session); });
    session.thenDo([&] { session.type(Qt::Key_Return); });
    session.then([] { return true; });  // a drawing pass after the pick-up
    session.thenDo([&] {
        const QImage seen = Seen(session);
        const QRect place = PlaceRect(game::TrayPosition(0, s.CellWidth, s.CellHeight), s);
        ExpectFramed(seen, place);
        EXPECT_EQ(seen.copy(place), session.game().screen().keptImage().copy(place).convertToFormat(QImage::Format_RGB32))
            << "the carried piece's place shows the bare background";
        WalkHandTo(session, 1, 1);
        session.type(Qt::Key_Return);
    });
    session.then([] { return true; });
    session.thenDo([&] {
        ASSERT_EQ(s.CellPiece[5], 0);
        const QImage seen = Seen(session);
        const QRect cell = PlaceRect(game::CellOrigin(5, w.Pic1, s.CellWidth, s.CellHeight), s);
        ExpectFramed(seen, cell);
        EXPECT_EQ(seen.copy(cell), before.copy(cell)) << "the cell shows the empty board, as to a mouse player";
        QTest::mouseMove(session.client(), QPoint(600, 380));
    });
    session.thenDo([&] {
        EXPECT_FALSE(w.form.keyboardFrame());
        const QRect ring = PlaceRect(game::CellOrigin(5, w.Pic1, s.CellWidth, s.CellHeight), s).adjusted(-1, -1, 1, 1);
        EXPECT_EQ(Seen(session).copy(ring), before.copy(ring)) << "the mouse is back: no frame";
    });
    session.run();
}

}  // namespace
