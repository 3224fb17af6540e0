#pragma once

#include "game/BoardGeometry.h"

namespace game::places {

// The tray: a press outside these bounds (ends included) picks nothing up.
inline constexpr float kTrayLeft = 320;
inline constexpr float kTrayRight = 606;
inline constexpr float kTrayTop = 52;
inline constexpr float kTrayBottom = 338;

// The first place of the tray, where the advanced stage offers its next piece.
inline constexpr Point kPresented{320, 52};
// Where the pieces wait, unseen, after the change to the advanced stage.
inline constexpr Point kStageChangeWaiting{610, 30};
// Where they wait after a restart of the advanced stage: inside the tray.
inline constexpr Point kRestartWaiting{510, 52};

}  // namespace game::places
