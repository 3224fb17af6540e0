/*
 * Chooses the help window's place by listing candidate rectangles and keeping the cheapest. Bands
 * beside the game and the board come first, then the screen's corners. Candidates that are too
 * small are skipped, and the rest are ranked by board covered, game covered and size lost.
 */
#include "platform/forms/qt/HelpPlacement.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace forms {
namespace {

long long Area(const QRect& rect) { return rect.isEmpty() ? 0 : 1LL * rect.width() * rect.height(); }

// When low exceeds high, low wins, a case std::clamp does not allow.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The help at full size, as far into the screen as it must be pushed.
QRect Within(QRect rect, const QRect& screen)
{
    rect.setSize(rect.size().boundedTo(screen.size()));
    // QRect::right() is left + width - 1, hence the + 1: on columns 0 to 1919, a help 560 wide can
    // start no further right than 1360.
    rect.moveLeft(Clamp(rect.left(), screen.left(), screen.right() - rect.width() + 1));
    rect.moveTop(Clamp(rect.top(), screen.top(), screen.bottom() - rect.height() + 1));
    return rect;
}

// The help in the screen's band on each side of `keepClear`, shrunk to the band.
void AddBesides(std::vector<QRect>& out, QSize help, const QRect& screen, const QRect& game, const QRect& keepClear)
{
    const int height = std::min(help.height(), screen.height());
    const int width = std::min(help.width(), screen.width());
    const int top = Clamp(game.top(), screen.top(), screen.bottom() - height + 1);
    const int left = Clamp(game.left(), screen.left(), screen.right() - width + 1);
    // Room is counted in whole pixels: with the screen ending at 1919 and keepClear at 1499, 420
    // columns remain. It can be zero or negative, and the size test in PlaceHelpWindow then drops
    // the band.
    const int roomRight = screen.right() - keepClear.right();
    const int roomLeft = keepClear.left() - screen.left();
    const int roomBelow = screen.bottom() - keepClear.bottom();
    const int roomAbove = keepClear.top() - screen.top();
    out.emplace_back(keepClear.right() + 1, top, std::min(width, roomRight), height);
    out.emplace_back(keepClear.left() - std::min(width, roomLeft), top, std::min(width, roomLeft), height);
    out.emplace_back(left, keepClear.bottom() + 1, width, std::min(height, roomBelow));
    out.emplace_back(left, keepClear.top() - std::min(height, roomAbove), width, std::min(height, roomAbove));
}

}  // namespace

QRect PlaceHelpWindow(QSize help, const QRect& screen, const QRect& game, const QRect& board)
{
    std::vector<QRect> candidates;
    AddBesides(candidates, help, screen, game, game);
    AddBesides(candidates, help, screen, game, board);
    for (const QPoint corner : {screen.topRight(), screen.bottomRight(), screen.topLeft(), screen.bottomLeft()})
        candidates.push_back(Within(QRect(corner, help), screen));
    // A help smaller than the minimum is held only to its own size.
    const QSize smallest = kMinimumHelp.boundedTo(help);
    const QRect* best = nullptr;
    std::tuple<long long, long long, long long> bestCost;
    for (const QRect& candidate : candidates) {
        if (candidate.width() < smallest.width() || candidate.height() < smallest.height()) continue;
        const std::tuple<long long, long long, long long> cost{Area(candidate & board), Area(candidate & game),
                                                               Area(QRect(QPoint(), help)) - Area(candidate)};
        // The tuple compares in order, so one pixel of board outweighs any overlap with the game.
        // On a tie the earlier candidate stays, which makes the order of the list matter.
        if (!best || cost < bestCost) {
            best = &candidate;
            bestCost = cost;
        }
    }
    return best ? *best : Within(QRect(screen.topLeft(), help), screen);
}

}  // namespace forms
