#pragma once

#include <gtest/gtest.h>

#include "app/Form1Design.h"
#include "game/Board.h"
#include "game/BoardGeometry.h"
#include "game/Carrying.h"
#include "game/ClearSequence.h"
#include "game/Game.h"
#include "game/ResultStep.h"
#include "tests/support/FakeSeedClock.h"
#include "tests/support/RecordingCallLog.h"
#include "tests/support/RecordingFormSurface.h"
#include "tests/support/RecordingMediaPort.h"
#include "tests/support/RecordingMusicPort.h"
#include "tests/support/RecordingPictureOpener.h"
#include "tests/support/RecordingRandom.h"

namespace gametest {

// The window in its design state with a game started as at start-up, the
// clock held still, and every service recording into one call log.
class GameFixture : public ::testing::Test {
protected:
    GameFixture()
    {
        app::ApplyDesign(w);
        w.form.setSurface(&surface);
        shell.AppPath = "/opt/soratopi/";
        StartGame(280, 280);
    }

    ~GameFixture() override { w.form.setSurface(nullptr); }

    // A new game on a picture of this size, as start-up runs it.
    void StartGame(int pictureWidth, int pictureHeight)
    {
        s.PicWidth = pictureWidth;
        s.PicHeight = pictureHeight;
        game::SetupBoard(w, s);
        s.PieceShown.fill(true);
    }

    // A table row's own start: no carry left over and the board's pointer as designed.
    void NewGame(int pictureWidth, int pictureHeight)
    {
        s = game::GameState{};
        w.form.setMousePointer(forms::kDefaultPointer);
        w.Pic1.setMousePointer(forms::kDefaultPointer);
        StartGame(pictureWidth, pictureHeight);
    }

    game::Point TrayPlace(int piece) const { return game::TrayPosition(piece, s.CellWidth, s.CellHeight); }
    game::Point CellPlace(int cell) const { return game::CellOrigin(cell, w.Pic1, s.CellWidth, s.CellHeight); }

    bool Carrying() const { return w.form.mousePointer() == forms::kCustomPointer; }

    // Presses on the top-left pixel of a place and releases on a cell's origin.
    void Drag(game::Point from, int cell)
    {
        game::OnMouseDown(g, from.x, from.y);
        const game::Point to = CellPlace(cell);
        game::OnMouseUp(g, to.x, to.y);
    }
    void DropFromTray(int piece, int cell) { Drag(TrayPlace(piece), cell); }
    // Advanced stage: the piece on offer goes into the lowest free cell, or into its own cell.
    void DropPresented(int cell) { Drag({320, 52}, cell); }

    // Every piece into its own cell, dropped by the player.
    void PlaceAllRight()
    {
        for (int n = 0; n < game::kPieces; ++n) {
            if (w.ImgJokyu.visible()) {
                DropPresented(s.PresentedPiece);
            } else {
                DropFromTray(n, n);
            }
        }
    }

    // A perfect beginner result and the thirteen ticks that lead to the advanced stage.
    void ClearBeginnerStage()
    {
        PlaceAllRight();
        game::OnCmdHyojiClick(g);
        for (int tick = 1; tick <= 13; ++tick) game::OnTimer1(g);
        ASSERT_TRUE(w.ImgJokyu.visible());
    }

    game::Form1 w;
    game::GameState s;
    game::ShellState shell;
    testsupport::RecordingCallLog log;
    testsupport::RecordingFormSurface surface{log};
    testsupport::FakeSeedClock clock;
    sys::ClockSeededRandom clockRandom{clock};
    testsupport::RecordingRandom random{clockRandom};
    testsupport::RecordingMediaPort media{log};
    testsupport::RecordingMusicPort music{log};
    testsupport::RecordingPictureOpener pictures{log};
    game::Game g{w, s, shell, random, media, music, pictures};
};

}  // namespace gametest
