#pragma once

#include <string>

#include "game/Grid.h"

namespace game {

// A number as the window shows it: a blank in the place of the sign, so 1 shows as " 1".
// Built by appending: prepending to a temporary string trips a false overlap
// warning in GCC 12's optimiser.
inline std::string NumberText(int number)
{
    std::string text(number < 0 ? 0 : 1, ' ');
    text += std::to_string(number);
    return text;
}

// The pieces-left counter before the first piece is put; set as a caption, with no blank.
inline std::string AllPiecesCaption() { return std::to_string(kPieces); }

}  // namespace game
