#pragma once

#include "game/Game.h"

namespace game {

// Keyboard play: the arrows move the keyboard hand over the board's cells
// and the tray's places, Return acts as the mouse would at the centre of the
// hand's place, and Esc ends a carry as leaving the window does. A key the
// hand takes is set to keys::kNone, so the focused control never sees it.
void OnHandKey(Game& g, int& keyCode);

// The mouse is back: the hand's frame goes, so a mouse player's screen is as ever.
void OnPointerMoved(Game& g);

// The result covers the tray and shows the board: the hand's frame goes
// until the hand next moves, acts or goes home.
void HideHandFrame(Form1& w);

// Back to the tray's first place, as at start-up: every restart, stage change and new picture.
void SendHandHome(Form1& w, GameState& s);

}  // namespace game
