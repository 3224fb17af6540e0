#pragma once

#include "game/BoardGeometry.h"
#include "game/Grid.h"

namespace game::places {

// The tray's top-left corner; the pieces wait there in their grid, kTrayGap apart.
inline constexpr Point kTrayOrigin{320, 52};
inline constexpr std::int16_t kTrayGap = 2;

// The tray: a press outside these bounds (ends included) picks nothing up.
// They hold the tray of full-size cells, whatever the picture.
inline constexpr float kTrayLeft = kTrayOrigin.x;
inline constexpr float kTrayTop = kTrayOrigin.y;
inline constexpr float kTrayRight = kTrayLeft + kGridSide * (kFullCell + kTrayGap) - kTrayGap;
inline constexpr float kTrayBottom = kTrayTop + kGridSide * (kFullCell + kTrayGap) - kTrayGap;

// The first place of the tray, where the advanced stage offers its next piece.
inline constexpr Point kPresented = kTrayOrigin;
// Where the pieces wait, unseen, after the change to the advanced stage.
inline constexpr Point kStageChangeWaiting{610, 30};
// Where they wait after a restart of the advanced stage: inside the tray.
inline constexpr Point kRestartWaiting{510, 52};

}  // namespace game::places
