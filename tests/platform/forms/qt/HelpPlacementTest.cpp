#include <gtest/gtest.h>

#include "platform/forms/qt/HelpPlacement.h"

namespace {

using forms::PlaceHelpWindow;

constexpr QSize kHelp{560, 620};
constexpr QSize kGame{640, 460};

// The game's window at (left, top) and its board inside it, as the design lays them out.
QRect Game(int left, int top) { return QRect(QPoint(left, top), kGame); }
QRect Board(const QRect& game) { return QRect(game.topLeft() + QPoint(22, 100), QSize(282, 282)); }

long long Covered(const QRect& a, const QRect& b)
{
    const QRect both = a & b;
    return both.isEmpty() ? 0 : 1LL * both.width() * both.height();
}

struct Case {
    const char* what;
    QRect screen;
    QPoint game;
    bool besideAtFullSize;
};

// Whenever the screen could hold both side by side or one above the other, the board stays clear.
TEST(HelpPlacement, keepsOffTheBoardWheneverTheScreenHasRoomForBoth)
{
    const Case cases[] = {
        {"wide screen, game centred", QRect(0, 0, 1920, 1080), {640, 310}, true},
        {"game against the right edge", QRect(0, 0, 1280, 1024), {640, 300}, true},
        {"game against the left edge", QRect(0, 0, 1280, 1024), {0, 300}, true},
        {"room side by side only in all", QRect(0, 0, 1300, 1000), {330, 270}, false},
        {"room one above the other only in all", QRect(0, 0, 1000, 1200), {180, 370}, false},
        {"screen not at the origin", QRect(1920, 0, 1920, 1080), {2560, 310}, true},
    };
    for (const Case& c : cases) {
        const QRect game = Game(c.game.x(), c.game.y());
        const QRect placed = PlaceHelpWindow(kHelp, c.screen, game, Board(game));
        EXPECT_TRUE(c.screen.contains(placed)) << c.what;
        EXPECT_EQ(Covered(placed, Board(game)), 0) << c.what;
        if (c.besideAtFullSize) {
            EXPECT_EQ(placed.size(), kHelp) << c.what;
            EXPECT_EQ(Covered(placed, game), 0) << c.what << ": beside the game, covering none of it";
        } else {
            EXPECT_GE(placed.width(), forms::kMinimumHelp.width()) << c.what;
            EXPECT_GE(placed.height(), forms::kMinimumHelp.height()) << c.what;
        }
    }
}

// On a screen too small for both, it goes where it hides the least of the board.
TEST(HelpPlacement, coversTheLeastOfTheBoardOnASmallScreen)
{
    const QRect screen(0, 0, 1024, 768);
    const QRect game = Game(192, 154);
    const QRect board = Board(game);
    const QRect placed = PlaceHelpWindow(kHelp, screen, game, board);
    EXPECT_TRUE(screen.contains(placed));
    const long long covered = Covered(placed, board);
    for (int x = screen.left(); x + placed.width() <= screen.right() + 1; x += 8) {
        for (int y = screen.top(); y + placed.height() <= screen.bottom() + 1; y += 8)
            ASSERT_LE(covered, Covered(QRect(QPoint(x, y), placed.size()), board)) << x << "," << y;
    }
    EXPECT_LT(covered, 1LL * board.width() * board.height() / 4);
}

}  // namespace
