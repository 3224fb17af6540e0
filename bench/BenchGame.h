#pragma once

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/Form1.h"
#include "game/GameState.h"
#include "media/DirectXMedia.h"
#include "platform/audio/Mixer.h"
#include "platform/forms/Screen.h"

namespace bench {

// The designed window on its screen, set up as start-up leaves it: the
// default picture, its sixteen pieces in the tray, every one shown.
struct BenchGame {
    BenchGame()
    {
        app::ApplyDesign(w);
        shell.AppPath = SORATOPI_SOURCE_DIR "/";
        media.InitDirectX();
        game::SetupBoard(w, s);
        s.PieceShown.fill(true);
    }

    game::Form1 w;
    game::GameState s;
    game::ShellState shell;
    forms::Screen screen{w.form};
    audio::Mixer mixer;
    media::DirectXMedia media{w, s, shell, screen, mixer};
};

}  // namespace bench
