/*
 * Drives the running game with synthetic mouse events and checks both the game state and the
 * pixels on its screen. Each test queues steps on a GameSession with thenDo and then, and
 * session.run() at the end plays them while the window is live, so the references and locals the
 * lambdas capture must last until then. Steps are split wherever the game needs a pass of its own
 * loop to react or redraw. One test follows a single drag, one interrupts a drag by minimising,
 * and one plays both stages and starts over.
 */
#include <gtest/gtest.h>

#include "game/BoardGeometry.h"
#include "tests/support/GameSession.h"

namespace {

using testing_support::GameSession;

// Adds half a cell, in whole pixels, to a cell's top left corner: a 70 by 52 cell at (320, 52)
// gives (355, 78).
QPoint Centre(game::Point origin, const game::GameState& s)
{
    return QPoint(static_cast<int>(origin.x) + s.CellWidth / 2, static_cast<int>(origin.y) + s.CellHeight / 2);
}

// Cuts one cell-sized piece out of the game's screen image, so two grabs compare equal only when
// every pixel matches. The size comes from the state at the time of the call.
QImage Grab(GameSession& session, game::Point origin)
{
    const game::GameState& s = session.s();
    return session.game().screen().image().copy(static_cast<int>(origin.x), static_cast<int>(origin.y), s.CellWidth,
                                                s.CellHeight);
}

// A player's drag: the piece vanishes at the press, the form keeps the mouse
// while it crosses the board, and the release puts the piece, unseen, in its cell.
TEST(PlayInWindow, aDraggedPieceVanishesAndLandsUnseenInItsCell)
{
    GameSession session;
    int formPresses = 0;
    // The original handler is kept and called from the counting one; without that call no press
    // would pick up a piece.
    const auto pickUp = session.w().form.onMouseDown;
    session.w().form.onMouseDown = [&](int button, int shift, float x, float y) {
        ++formPresses;
        pickUp(button, shift, x, y);
    };
    game::Form1& w = session.w();
    game::GameState& s = session.s();
    QImage piece5InTray;
    const game::Point tray5 = game::TrayPosition(5, 70, 52);

    // The reference picture has to be taken before the press, while piece 5 is still drawn in the
    // tray.
    session.thenDo([&] { piece5InTray = Grab(session, tray5); });
    session.thenDo([&] {
        // Presses on child controls must not reach the form's handler, so the count is still 0
        // before the real pick-up on the client area.
        QTest::mousePress(session.widget(w.Pic1), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseRelease(session.widget(w.Pic1), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseClick(session.widget(w.CmdJido), Qt::LeftButton);
        EXPECT_EQ(formPresses, 0) << "presses on the board or a button stay there";
        QTest::mousePress(session.client(), Qt::LeftButton, {}, Centre(tray5, s));
        EXPECT_EQ(formPresses, 1);
        EXPECT_EQ(w.form.mousePointer(), forms::kCustomPointer);
        EXPECT_NE(Grab(session, tray5), piece5InTray) << "the piece is gone at the press";
        QTest::mouseMove(session.client(), QPoint(150, 150));
    });
    session.thenDo([&] {
        EXPECT_EQ(w.form.mousePointer(), forms::kCustomPointer) << "still carrying over the board";
        // The release is sent to the client area although the pointer is over the board, because
        // the form took the press and keeps the mouse until the button comes up.
        QTest::mouseRelease(session.client(), Qt::LeftButton, {}, Centre(game::CellOrigin(9, w.Pic1, 70, 52), s));
    });
    session.then([] { return true; });  // one more pass draws what is still shown
    session.thenDo([&] {
        EXPECT_EQ(s.CellPiece[9], 5);
        EXPECT_EQ(s.PlacedCount, 1);
        EXPECT_EQ(w.form.mousePointer(), forms::kDefaultPointer);
        EXPECT_EQ(w.Pic1.mousePointer(), forms::kCustomPointer);
        EXPECT_FALSE(session.widget(w.CmdStart)->isVisible());
        EXPECT_NE(Grab(session, tray5), piece5InTray) << "a put piece stays unseen";
        // One of the 16 pieces is placed, so 15 remain; the caption carries a leading space.
        EXPECT_EQ(w.Label7.caption(), " 15");
    });
    session.run();
}

// From the first piece to the game-clear screen and a fresh start, as a player plays it.
// Minimised mid-drag, the window never hears the release: the piece goes back
// to the tray as if the pointer had left the window, not stuck unseen in the hand.
TEST(PlayInWindow, minimisingTheWindowMidDragPutsTheCarriedPieceBack)
{
    GameSession session;
    game::Form1& w = session.w();
    game::GameState& s = session.s();
    const game::Point tray5 = game::TrayPosition(5, 70, 52);
    const QPoint cell9 = Centre(game::CellOrigin(9, w.Pic1, 70, 52), s);

    session.thenDo([&] {
        QTest::mousePress(session.client(), Qt::LeftButton, {}, Centre(tray5, s));
        QTest::mouseMove(session.client(), cell9);
        // A failed ASSERT returns from this lambda only, so the window would then not be minimised
        // in this step.
        ASSERT_FALSE(s.PieceShown[5]);
        session.game().view().setWindowState(Qt::WindowMinimized);
    });
    session.thenDo([&] {
        EXPECT_TRUE(s.PieceShown[5]) << "the piece shows again in its place in the tray";
        EXPECT_EQ(w.form.mousePointer(), forms::kDefaultPointer);
        // The window is restored before the late release is sent, so the release meets a game that
        // no longer carries a piece.
        session.game().view().setWindowState(Qt::WindowNoState);
        QTest::mouseRelease(session.client(), Qt::LeftButton, {}, cell9);
        EXPECT_EQ(s.CellPiece[9], game::kEmptyCell) << "a release heard after the restore drops nothing";
        EXPECT_EQ(s.PlacedCount, 0);
    });
    session.run();
}

TEST(PlayInWindow, aWholeGameFromBeginnerToGameClearAndStartingOver)
{
    GameSession session;
    game::Form1& w = session.w();
    game::GameState& s = session.s();
    std::vector<QImage> trayPieces(16);

    // A piece's number is also the number of its right cell, so this helper always plays a correct
    // move. Cell sizes are read at each call, not when the step is queued.
    auto dragIntoOwnCell = [&](int piece, game::Point from) {
        session.drag(Centre(from, s), Centre(game::CellOrigin(piece, w.Pic1, s.CellWidth, s.CellHeight), s));
    };
    // Holds back the steps queued after it until the condition turns true, for changes that the
    // game makes in its own time.
    auto waitUntil = [&](std::function<bool()> condition) { session.then(std::move(condition)); };

    session.thenDo([&] {
        // All 16 pictures are taken before the first drag, since a placed piece no longer shows in
        // the tray.
        for (int n = 0; n < 16; ++n) trayPieces[n] = Grab(session, game::TrayPosition(n, s.CellWidth, s.CellHeight));
        for (int n = 0; n < 16; ++n) dragIntoOwnCell(n, game::TrayPosition(n, s.CellWidth, s.CellHeight));
        ASSERT_EQ(s.PlacedCount, 16);
        ASSERT_TRUE(session.widget(w.CmdHyoji)->isEnabled());
        session.click(w.CmdHyoji);
    });
    session.then([] { return true; });
    session.thenDo([&] {
        EXPECT_EQ(w.Label2.caption(), " 16/16 = 100%");
        // With the board control hidden, the pieces must be drawn on the form's own screen, which
        // is where Grab reads them.
        EXPECT_FALSE(session.widget(w.Pic1)->isVisible());
        for (int n = 0; n < 16; ++n)
            EXPECT_EQ(Grab(session, game::CellOrigin(n, w.Pic1, s.CellWidth, s.CellHeight)), trayPieces[n])
                << "piece " << n << " shows in its cell as it showed in the tray";
    });
    waitUntil([&] { return w.ImgJokyu.visible(); });
    // One step per piece, because the advanced stage presents its pieces singly at (320, 52) and
    // PresentedPiece must be read afresh after each drop.
    for (int placed = 0; placed < 16; ++placed) {
        session.thenDo([&] { dragIntoOwnCell(s.PresentedPiece, {320, 52}); });
    }
    session.thenDo([&] {
        EXPECT_EQ(s.PlacedCount, 16);
        session.click(w.CmdHyoji);
    });
    // The timer switching off marks the end of the sequence that follows the answer; only then are
    // the final buttons and captions checked.
    waitUntil([&] { return !w.Timer1.enabled(); });
    session.thenDo([&] {
        EXPECT_TRUE(session.widget(w.PicRogo)->isVisible());
        EXPECT_EQ(w.CmdMoitido.caption(), "同じ絵で最初から");
        EXPECT_EQ(w.CmdStart.caption(), "別の絵で最初から");
        EXPECT_TRUE(session.widget(w.CmdEnd)->isVisible());
        EXPECT_EQ(s.JokyuClear, 0);
        session.click(w.CmdMoitido);
    });
    session.thenDo([&] {
        EXPECT_TRUE(w.ImgShokyu.visible());
        EXPECT_EQ(w.Label9.caption(), " 1");
        EXPECT_FALSE(session.widget(w.PicRogo)->isVisible());
        EXPECT_EQ(s.PlacedCount, 0);
    });
    session.run();
}

}  // namespace
