#include "media/PictureOpening.h"

#include <exception>
#include <memory>

#include "game/Board.h"
#include "game/Texts.h"
#include "infrastructure/system/FreedMemory.h"
#include "infrastructure/system/PlainFile.h"
#include "media/DirectXMedia.h"
#include "platform/directx/DirectDrawSurface7.h"
#include "platform/directx/PictureDisp.h"
#include "platform/forms/DialogBackend.h"
#include "infrastructure/system/FileFilters.h"
#include "platform/forms/OpenFilter.h"

namespace media {

PictureOpening::PictureOpening(game::Form1& w, game::GameState& s, game::ShellState& shell, DirectXMedia& media)
    : w_(w), s_(s), shell_(shell), media_(media)
{
}

void PictureOpening::OpenPicture()
{
    // A decoder gets ready while the player chooses, and goes unless the picture takes it.
    auto standby = std::make_shared<const dx::PictureDecoderStandby>();
    // Whatever fails from here on ends in the one message, and the game goes on.
    std::string file;
    try {
        file = AskForPicture();
    } catch (const std::exception&) {
        Failed();
        return;
    }
    // The dialog leaves a megabyte or two of freed heap behind.
    if (file.empty()) {
        sys::ReturnFreedMemory();
        return;
    }
    checkPlainFile_(file, [this, file, standby](bool plain) {
        if (plain) {
            OpenPictureFile(file);
        } else {
            sys::ReturnFreedMemory();
        }
    });
}

bool PictureOpening::OpenChosenPicture(const std::string& file)
{
    if (file.empty() || !sys::IsPlainFile(file)) return false;
    OpenPictureFile(file);
    return true;
}

std::string PictureOpening::AskForPicture()
{
    forms::CommonDialog& dialog = w_.CommonDialog1;
    dialog.setFilter(forms::FilterListing(game::Translated(game::texts::kPictureFilter), dx::PictureDisp::FileSuffixes(),
                                          game::Translated(sys::kAllFilesFilter)));
    dialog.setDialogTitle(game::Translated(game::texts::kPictureDialogTitle));
    dialog.setFileName("");
    dialog.showOpen();
    return dialog.fileName();
}

bool PictureOpening::OpenPictureFile(const std::string& file)
{
    try {
        shell_.Running = false;
        media_.PictureDesc.lHeight = 0;
        media_.PictureDesc.lWidth = 0;
        media_.PictureSurface =
            media_.CreateSurfaceEx(*media_.DDraw, dx::PictureDisp::FromPlayersFile(file), media_.PictureDesc);
        game::SetupBoard(w_, s_);
        media_.PreparePieces();
        ShowAllPieces();
        // The dialog, the decoder's reply and the old picture leave megabytes of freed heap.
        sys::ReturnFreedMemory();
        shell_.Running = true;
        return true;
    } catch (const std::exception&) {
        Failed();
        return false;
    }
}

void PictureOpening::Failed()
{
    if (forms::DialogBackend* dialogs = w_.form.dialogs())
        dialogs->messageBox(game::Translated(game::texts::kPictureUnreadable), game::texts::kApplicationTitle);
    ShowAllPieces();
    shell_.Running = true;
}

void PictureOpening::ShowAllPieces() { s_.PieceShown.fill(true); }

}  // namespace media
