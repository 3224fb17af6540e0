#pragma once

#include <string>

#include "game/Form1.h"
#include "game/GameState.h"
#include "game/Ports.h"
#include "infrastructure/system/PlainFile.h"

namespace media {

class DirectXMedia;

// Opening a picture chosen by the player: the new picture becomes the
// puzzle, with a fresh board and every piece in the tray. A file that cannot
// be read gives one message and leaves the game as it was.
class PictureOpening final : public game::PictureOpener {
public:
    PictureOpening(game::Form1& w, game::GameState& s, game::ShellState& shell, DirectXMedia& media);

    void OpenPicture() override;
    // How OpenPicture checks that the chosen name is a plain file; by default here, at once.
    void setPlainFileCheck(sys::PlainFileCheck check) { checkPlainFile_ = std::move(check); }
    // The same from the point where the player has chosen `file`: it becomes
    // the puzzle, or the one message is shown. Also for a picture named when
    // the game starts, so a missing file gives the message too. False when
    // the picture could not be opened.
    bool OpenPictureFile(const std::string& file);
    // 別の絵で最初から from the point where the player has chosen `file`,
    // as the dialog would give it: a file dropped on the window. A name
    // that is no plain file is passed over in silence; false then.
    bool OpenChosenPicture(const std::string& file);

private:
    std::string AskForPicture();
    void Failed();
    void ShowAllPieces();

    game::Form1& w_;
    game::GameState& s_;
    game::ShellState& shell_;
    DirectXMedia& media_;
    sys::PlainFileCheck checkPlainFile_ = sys::CheckPlainFileHere;
};

}  // namespace media
