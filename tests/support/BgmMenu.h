#pragma once

#include "music/BackgroundMusic.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MenuItem.h"
#include "tests/support/FakeMusicDialog.h"

namespace testsupport {

// The controls the music works through, as Form1 holds them (the BGM menu's
// two items and the song dialog), with a scripted dialog behind the dialog.
struct BgmMenu {
    music::BackgroundMusic::Controls controls() { return {MnuBGMON, MnuBGMOFF, CommonDialog1}; }

    forms::MenuItem MnuBGMON{"MnuBGMON", "再生"};
    forms::MenuItem MnuBGMOFF{"MnuBGMOFF", "停止"};
    FakeMusicDialog dialog;
    forms::DialogBackend* dialogBackend = &dialog;
    forms::CommonDialog CommonDialog1{dialogBackend};
};

}  // namespace testsupport
