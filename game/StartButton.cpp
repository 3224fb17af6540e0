/*
 * Chooses its action from the button's current caption: the two picture captions call the picture
 * opener, while any other moves piece n onto cell n.
 */
#include "game/StartButton.h"

#include <string>

#include "game/BoardGeometry.h"
#include "game/Texts.h"

namespace game {

void OnCmdStartClick(Game& g)
{
    const std::string& caption = g.w.CmdStart.caption();
    if (caption == Translated(texts::kLoadPicture) || caption == Translated(texts::kAnotherPicture)) {
        g.pictures.OpenPicture();
        return;
    }
    // Reached with the answer caption that ShowFailure sets.
    g.w.CmdStart.hide();
    for (int n = 0; n < kPieces; ++n) {
        const Point origin = CellOrigin(n, g.w.Pic1, g.s.CellWidth, g.s.CellHeight);
        g.w.Pic2(n).move(origin.x, origin.y);
    }
}

}  // namespace game
