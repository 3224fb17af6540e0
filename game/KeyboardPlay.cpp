#include "game/KeyboardPlay.h"

#include <algorithm>

#include "game/BoardGeometry.h"
#include "game/Carrying.h"
#include "platform/forms/KeyCodes.h"

namespace game {
namespace {

// Left of the client area's first pixel column: the carry ends as the pointer leaving would end it.
constexpr Point kOutsideWindow{0, 0};

Point PlaceOrigin(const Form1& w, const GameState& s)
{
    const KeyboardHand& hand = s.Hand;
    if (hand.onBoard()) return CellOrigin(hand.place(), w.Pic1, s.CellWidth, s.CellHeight);
    return TrayPosition(hand.place(), s.CellWidth, s.CellHeight);
}

void ShowFrame(Form1& w, const GameState& s)
{
    if (!s.Hand.shown) {
        w.form.setKeyboardFrame(std::nullopt);
        return;
    }
    const Point origin = PlaceOrigin(w, s);
    w.form.setKeyboardFrame(forms::FrameRect{origin.x, origin.y, static_cast<float>(s.CellWidth),
                                             static_cast<float>(s.CellHeight)});
}

// One place along the grid; the hand stops at its edges.
void Step(KeyboardHand& hand, int across, int down)
{
    hand.column = std::clamp(hand.column + across, 0, KeyboardHand::kColumns - 1);
    hand.row = std::clamp(hand.row + down, 0, KeyboardHand::kRows - 1);
}

// Not carrying, a press at the centre of the place; carrying, the release there.
void ActAtHand(Game& g)
{
    const Point origin = PlaceOrigin(g.w, g.s);
    const float x = origin.x + g.s.CellWidth / 2.0f;
    const float y = origin.y + g.s.CellHeight / 2.0f;
    if (IsCarrying(g)) {
        OnMouseUp(g, x, y);
    } else {
        OnMouseDown(g, x, y);
    }
}

// Runs the hand's meaning of the key; false for a key the hand leaves alone.
bool TakeKey(Game& g, int keyCode)
{
    KeyboardHand& hand = g.s.Hand;
    switch (keyCode) {
    case forms::keys::kLeft: Step(hand, -1, 0); return true;
    case forms::keys::kRight: Step(hand, 1, 0); return true;
    case forms::keys::kUp: Step(hand, 0, -1); return true;
    case forms::keys::kDown: Step(hand, 0, 1); return true;
    case forms::keys::kReturn: ActAtHand(g); return true;
    case forms::keys::kEscape:
        if (!IsCarrying(g)) return false;
        OnMouseMove(g, kOutsideWindow.x, kOutsideWindow.y);
        return true;
    default: return false;
    }
}

}  // namespace

void OnHandKey(Game& g, int& keyCode)
{
    if (!TakeKey(g, keyCode)) return;
    keyCode = forms::keys::kNone;
    g.s.Hand.shown = true;
    ShowFrame(g.w, g.s);
}

void OnPointerMoved(Game& g)
{
    if (!g.s.Hand.shown) return;
    g.s.Hand.shown = false;
    ShowFrame(g.w, g.s);
}

void HideHandFrame(Form1& w) { w.form.setKeyboardFrame(std::nullopt); }

void SendHandHome(Form1& w, GameState& s)
{
    s.Hand.column = KeyboardHand::kTrayColumn;
    s.Hand.row = 0;
    ShowFrame(w, s);
}

}  // namespace game
