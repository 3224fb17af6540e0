#pragma once

#include <string>

namespace game {

// The share of right pieces as a whole percentage, halves to the even neighbour.
int ResultPercentage(int correctCount);
// The score line: " 12/16 = 75%".
std::string ScoreText(int correctCount);
// The comment on a failed result, by how many pieces were right (0 to 15), in the player's words.
std::string FailureMessage(int correctCount);

}  // namespace game
