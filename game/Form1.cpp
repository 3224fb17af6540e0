#include "game/Form1.h"

#include <string>

namespace game {

Form1::Form1()
{
    // The placeholders' handles follow the other child windows'.
    constexpr forms::WindowHandle kFirstPlaceholder = kFirstChildHandle + 8;
    for (int n = 0; n < kPieces; ++n) {
        pic2_[static_cast<std::size_t>(n)] =
            std::make_unique<forms::PictureBox>("Pic2(" + std::to_string(n) + ")", kFirstPlaceholder + n);
    }
}

}  // namespace game
