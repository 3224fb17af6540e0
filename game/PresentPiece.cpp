#include "game/PresentPiece.h"

#include "game/Places.h"

namespace game {

void PresentNextPiece(Game& g)
{
    // The generator mixes each reseed into its running state, so this ends
    // even when the clock has not moved between draws.
    do {
        g.s.PresentedPiece = static_cast<std::int16_t>(sys::RandomPiece(g.random));
    } while (g.s.PiecePlaced[g.s.PresentedPiece]);
    g.w.Pic2(g.s.PresentedPiece).move(places::kPresented.x, places::kPresented.y);
    g.s.PieceShown[g.s.PresentedPiece] = true;
}

}  // namespace game
