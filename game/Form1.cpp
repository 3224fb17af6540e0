#include "game/Form1.h"

#include <string>

namespace game {
namespace {

// Window handles: the form has 1; child windows count up from 2.
constexpr forms::WindowHandle kFirstChildHandle = 2;

}  // namespace

Form1::Form1()
    : Pic1("Pic1", kFirstChildHandle),
      PicClear("PicClear", kFirstChildHandle + 1),
      PicRogo("PicRogo", kFirstChildHandle + 2),
      CmdHyoji("CmdHyoji", kFirstChildHandle + 3),
      CmdJido("CmdJido", kFirstChildHandle + 4),
      CmdStart("CmdStart", kFirstChildHandle + 5),
      CmdMoitido("CmdMoitido", kFirstChildHandle + 6),
      CmdEnd("CmdEnd", kFirstChildHandle + 7)
{
    for (int n = 0; n < kPieces; ++n) {
        pic2_[static_cast<std::size_t>(n)] = std::make_unique<forms::PictureBox>(
            "Pic2(" + std::to_string(n) + ")", kFirstChildHandle + 8 + n);
    }
}

}  // namespace game
