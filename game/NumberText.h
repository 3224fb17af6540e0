#pragma once

#include <string>

namespace game {

// A number as the window shows it: a blank in the place of the sign, so 1 shows as " 1".
inline std::string NumberText(int number)
{
    return (number < 0 ? "" : " ") + std::to_string(number);
}

}  // namespace game
