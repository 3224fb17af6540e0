#include "game/ResultText.h"

#include <cmath>

#include "game/NumberText.h"
#include "game/Texts.h"

namespace game {

int ResultPercentage(int correctCount)
{
    // Every share is a multiple of 6.25, so the four halves (12.5, 37.5,
    // 62.5, 87.5) must go to the even neighbour, as nearbyint does.
    return static_cast<int>(std::nearbyint(static_cast<double>(correctCount) / kPieces * 100));
}

std::string ScoreText(int correctCount)
{
    return NumberText(correctCount) + texts::kScoreOutOf + AllPiecesCaption() + texts::kScoreIs +
           NumberText(ResultPercentage(correctCount)) + texts::kPercent;
}

const char* FailureMessage(int correctCount)
{
    if (correctCount >= 13) return texts::kOneStepMore;
    if (correctCount >= 9) return texts::kTooBad;
    if (correctCount >= 5) return texts::kLittleMoreEffort;
    return texts::kNotEnoughEffort;
}

}  // namespace game
