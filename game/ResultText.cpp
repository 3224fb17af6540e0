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

std::string FailureMessage(int correctCount)
{
    if (correctCount >= 13) return Translated(texts::kOneStepMore);
    if (correctCount >= 9) return Translated(texts::kTooBad);
    if (correctCount >= 5) return Translated(texts::kLittleMoreEffort);
    return Translated(texts::kNotEnoughEffort);
}

}  // namespace game
