#pragma once

#include <array>
#include <memory>

#include "game/Grid.h"
#include "game/Texts.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/ImageBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

namespace game {

// What a screen reader says of a control, in the player's language.
inline forms::Accessible Spoken(const char* name, const char* role) { return {Translated(name), Translated(role)}; }

// The main window and its controls, by their design names, each with what it
// is for in the game and what a screen reader says of it. The rules read and
// write these; app/ gives them their design state and the view mirrors them.
// The menus and spoken names take the language installed when it is made.
struct Form1 {
    // Window handles: the form has 1; child windows count up from 2.
    static constexpr forms::WindowHandle kFirstChildHandle = 2;

    Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The placeholders: Pic2(n) carries piece n's place and size, and is never shown.
    forms::PictureBox& Pic2(int n) { return *pic2_[static_cast<std::size_t>(n)]; }
    const forms::PictureBox& Pic2(int n) const { return *pic2_[static_cast<std::size_t>(n)]; }

    forms::Form form{634, 404};

    // The board, where the pieces are put unseen; hidden while a result shows.
    forms::PictureBox Pic1{"Pic1", kFirstChildHandle, Spoken(texts::spoken::kBoard, texts::spoken::kBoardRole)};
    // Never shown: its rectangle is where the clear animation is painted.
    forms::PictureBox PicClear{"PicClear", kFirstChildHandle + 1};
    // The logo shown once the game is cleared.
    forms::PictureBox PicRogo{"PicRogo", kFirstChildHandle + 2, Spoken(texts::spoken::kLogo, texts::spoken::kLogoRole)};
    // The stage indicators: whichever is visible is the stage being played.
    forms::ImageBox ImgShokyu{"ImgShokyu"};  // the beginner stage
    forms::ImageBox ImgJokyu{"ImgJokyu"};    // the advanced stage
    // The attempt number at this stage, before Label8's 回目.
    forms::Label Label9{"Label9", Spoken(texts::spoken::kAttempt, texts::spoken::kAttemptRole)};
    forms::Label Label8{"Label8"};
    // The pieces-left counter, in the gap of Label5's 残り　　　パネル.
    forms::Label Label7{"Label7", Spoken(texts::spoken::kPiecesLeft, texts::spoken::kPiecesLeftRole)};
    forms::Label Label5{"Label5"};
    // The comment on a failed result.
    forms::Label Label4{"Label4", Spoken(texts::spoken::kCaption, texts::spoken::kMessageRole)};
    // The score: right pieces out of all, and the percentage.
    forms::Label Label2{"Label2", Spoken(texts::spoken::kScore, texts::spoken::kScoreRole)};
    // The heading of the result, 正解率.
    forms::Label Label1{"Label1"};
    // 表示: reveals the board and scores it.
    forms::CommandButton CmdHyoji{"CmdHyoji", kFirstChildHandle + 3,
                                  Spoken(texts::spoken::kCaption, texts::spoken::kShowRole)};
    // 自動: puts the last pieces into the free cells.
    forms::CommandButton CmdJido{"CmdJido", kFirstChildHandle + 4,
                                 Spoken(texts::spoken::kCaption, texts::spoken::kAutoRole)};
    // Opens a picture, or shows the right answer, as its caption says.
    forms::CommandButton CmdStart{"CmdStart", kFirstChildHandle + 5,
                                  Spoken(texts::spoken::kCaption, texts::spoken::kStartRole)};
    // Restarts the stage, or the whole game after a game clear.
    forms::CommandButton CmdMoitido{"CmdMoitido", kFirstChildHandle + 6,
                                    Spoken(texts::spoken::kCaption, texts::spoken::kOnceMoreRole)};
    // Quits.
    forms::CommandButton CmdEnd{"CmdEnd", kFirstChildHandle + 7,
                                Spoken(texts::spoken::kCaption, texts::spoken::kQuitRole)};
    // Ticks the clear animation.
    forms::Timer Timer1;
    // The open-file dialogs and the help.
    forms::CommonDialog CommonDialog1{form.dialogs()};

    forms::MenuItem MnuGame{"MnuGame", Translated(texts::kMenuGame)};
    forms::MenuItem MnuMoitido{"MnuMoitido", Translated(texts::kMenuThisStageAgain)};
    forms::MenuItem MnuBetu{"MnuBetu", Translated(texts::kMenuAnotherPicture)};
    forms::MenuItem Separator{"Separator", "-"};
    forms::MenuItem MnuEnd{"MnuEnd", Translated(texts::kMenuQuit)};
    forms::MenuItem MnuBGM{"MnuBGM", Translated(texts::kMenuBgm)};
    forms::MenuItem MnuBGMON{"MnuBGMON", Translated(texts::kMenuBgmOn)};
    forms::MenuItem MnuBGMOFF{"MnuBGMOFF", Translated(texts::kMenuBgmOff)};
    forms::MenuItem MnuBar{"MnuBar", "-"};
    forms::MenuItem MnuSentaku{"MnuSentaku", Translated(texts::kMenuChooseSong)};
    forms::MenuItem MnuHelp{"MnuHelp", Translated(texts::kMenuHelp)};

private:
    std::array<std::unique_ptr<forms::PictureBox>, kPieces> pic2_;
};

}  // namespace game
