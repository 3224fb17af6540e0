#pragma once

#include <array>
#include <memory>

#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/ImageBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

namespace game {

// The main window and its controls, by their design names. The rules read and
// write these; app/ gives them their design state and the view mirrors them.
struct Form1 {
    static constexpr int kPieces = 16;

    Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The placeholders Pic2(0) to Pic2(15).
    forms::PictureBox& Pic2(int n) { return *pic2_[static_cast<std::size_t>(n)]; }
    const forms::PictureBox& Pic2(int n) const { return *pic2_[static_cast<std::size_t>(n)]; }

    forms::Form form{634, 404};

    forms::PictureBox Pic1;
    forms::PictureBox PicClear;
    forms::PictureBox PicRogo;
    forms::ImageBox ImgShokyu{"ImgShokyu"};
    forms::ImageBox ImgJokyu{"ImgJokyu"};
    forms::Label Label9{"Label9"};
    forms::Label Label8{"Label8"};
    forms::Label Label7{"Label7"};
    forms::Label Label5{"Label5"};
    forms::Label Label4{"Label4"};
    forms::Label Label2{"Label2"};
    forms::Label Label1{"Label1"};
    forms::CommandButton CmdHyoji;
    forms::CommandButton CmdJido;
    forms::CommandButton CmdStart;
    forms::CommandButton CmdMoitido;
    forms::CommandButton CmdEnd;
    forms::Timer Timer1;
    forms::CommonDialog CommonDialog1{form.dialogs()};

    forms::MenuItem MnuGame{"MnuGame", "ゲーム"};
    forms::MenuItem MnuMoitido{"MnuMoitido", "このステージを最初から"};
    forms::MenuItem MnuBetu{"MnuBetu", "別の絵で最初から"};
    forms::MenuItem Separator{"Separator", "-"};
    forms::MenuItem MnuEnd{"MnuEnd", "終了"};
    forms::MenuItem MnuBGM{"MnuBGM", "BGM"};
    forms::MenuItem MnuBGMON{"MnuBGMON", "再生"};
    forms::MenuItem MnuBGMOFF{"MnuBGMOFF", "停止"};
    forms::MenuItem MnuBar{"MnuBar", "-"};
    forms::MenuItem MnuSentaku{"MnuSentaku", "曲の選択"};
    forms::MenuItem MnuHelp{"MnuHelp", "ヘルプ"};

private:
    std::array<std::unique_ptr<forms::PictureBox>, kPieces> pic2_;
};

}  // namespace game
