#pragma once

#include <QRect>
#include <QSize>

namespace forms {

// Where the help window goes, in screen coordinates: beside the game when it
// fits there, otherwise where it covers the least of the board, then of the
// game. Beside the board it may shrink down to kMinimumHelp, so it keeps off
// the board whenever the screen has room for both side by side or one above
// the other.
QRect PlaceHelpWindow(QSize help, const QRect& screen, const QRect& game, const QRect& board);

inline constexpr QSize kMinimumHelp{320, 240};

}  // namespace forms
