#pragma once

#include <string>

#include "game/Grid.h"

namespace game {

// A number as the window shows it: a blank in the place of the sign, so 1 shows as " 1".
inline std::string NumberText(int number)
{
    return (number < 0 ? "" : " ") + std::to_string(number);
}

// The pieces-left counter before the first piece is put; set as a caption, with no blank.
inline std::string AllPiecesCaption() { return std::to_string(kPieces); }

}  // namespace game
