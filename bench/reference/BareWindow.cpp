// The bare Qt window that bench/measure-start-up.sh, bench/measure-idle.sh and
// bench/measure-memory.sh measure the game against. With --open-dialog it
// also shows the game's open dialog once, as the game's ピクチャ読み込み does,
// and keeps nothing of the file chosen: what Qt's dialog alone leaves in a
// window's memory.
#include <QApplication>
#include <QTimer>
#include <cstring>

#include "bench/BareWindow.h"
#include "game/Texts.h"
#include "platform/forms/qt/QtDialogs.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto window = bench::MakeBareWindow();
    window->show();
    forms::QtDialogs dialogs(window.get());
    if (argc > 1 && std::strcmp(argv[1], "--open-dialog") == 0) {
        QTimer::singleShot(0, window.get(), [&dialogs] {
            dialogs.openFile(game::texts::kPictureFilter, game::texts::kPictureDialogTitle);
        });
    }
    return QApplication::exec();
}
