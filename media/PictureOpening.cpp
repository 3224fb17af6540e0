#include "media/PictureOpening.h"

#include <exception>

#include "game/Board.h"
#include "media/DirectXMedia.h"
#include "media/MediaTexts.h"
#include "platform/directx/DirectDrawSurface7.h"
#include "platform/forms/DialogBackend.h"
#include "platform/system/Files.h"

namespace media {

PictureOpening::PictureOpening(game::Form1& w, game::GameState& s, game::ShellState& shell, DirectXMedia& media)
    : w_(w), s_(s), shell_(shell), media_(media)
{
}

void PictureOpening::OpenPicture()
{
    // Whatever fails from here on ends in the one message, and the game goes on.
    try {
        forms::CommonDialog& dialog = w_.CommonDialog1;
        dialog.setFilter(texts::kPictureFilter);
        dialog.setDialogTitle(texts::kPictureDialogTitle);
        dialog.setFileName("");
        dialog.showOpen();
        const std::string file = dialog.fileName();
        if (file.empty() || !sys::IsPlainFile(file)) return;
        shell_.Running = false;
        media_.PictureDesc.lHeight = 0;
        media_.PictureDesc.lWidth = 0;
        media_.PictureSurface = media_.CreateSurfaceEx(*media_.DDraw, file, media_.PictureDesc);
        game::SetupBoard(w_, s_);
        media_.PreparePieces();
        ShowAllPieces();
        shell_.Running = true;
    } catch (const std::exception&) {
        Failed();
    }
}

void PictureOpening::Failed()
{
    if (forms::DialogBackend* dialogs = w_.form.dialogs())
        dialogs->messageBox(texts::kPictureUnreadable, texts::kApplicationTitle);
    ShowAllPieces();
    shell_.Running = true;
}

void PictureOpening::ShowAllPieces() { s_.PieceShown.fill(true); }

}  // namespace media
