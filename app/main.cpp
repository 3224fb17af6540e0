#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/Soratopi.h"
#include "platform/forms/Fonts.h"
#include "platform/system/ProgramFolder.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool DisplayAvailable()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv)
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "ソラトピース: no display to open a window on (DISPLAY is not set).\n");
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Soratopi"));
    forms::InstallFontSubstitution();
    app::Soratopi game(sys::ProgramFolder());
    return game.Run();
}
