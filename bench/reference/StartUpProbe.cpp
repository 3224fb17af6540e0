// Launched by bench/measure-start-up.sh: starts the game (or, with "bare",
// the bare window with the same menus), and prints the wall-clock time in
// nanoseconds at which the first pass has drawn the pieces and the window
// has painted them (or the bare window has painted), then ends.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/Soratopi.h"
#include "bench/BareWindow.h"

namespace {

struct PiecesDrawn {};

void PrintNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
}

void RunGameToItsFirstPass(const std::string& programFolder)
{
    app::Soratopi game(programFolder);
    // Keeps the loop's wait for events short, as the display's first frames do.
    QTimer frames;
    frames.start(1);
    game.window().form.setEventPump([&] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!game.state().PieceShown[0]) return;
        game.screen().flushDeferredRepaints();
        game.view().present();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        PrintNow();
        throw PiecesDrawn{};
    });
    try {
        game.Run();
    } catch (const PiecesDrawn&) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "bare") {
        const auto window = bench::MakeBareWindow();
        window->show();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        PrintNow();
    } else {
        RunGameToItsFirstPass(SORATOPI_SOURCE_DIR);
    }
    std::fflush(stdout);
    std::_Exit(0);
}
