// Launched by bench/measure-start-up.sh on an X server of its own: starts a
// program and watches the screen as the player sees it, until it has not
// changed for a while. Prints the milliseconds from the launch to the last
// change of the screen's pixels, then ends the program.
//
// Usage: soratopi_pixel_watch SETTLE_MS PROGRAM [ARGUMENTS...]
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Between two looks at the screen: fine enough for a start-up of a few
// hundred milliseconds, and leaves the processor to the program watched.
constexpr std::chrono::milliseconds kLookEvery{2};
constexpr std::chrono::seconds kGiveUp{20};

QImage Screen(QScreen& screen) { return screen.grabWindow(0).toImage(); }

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: soratopi_pixel_watch SETTLE_MS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const std::chrono::milliseconds settle(arguments[1].toInt());
    QScreen& screen = *QGuiApplication::primaryScreen();
    QImage last = Screen(screen);

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const Clock::time_point launched = Clock::now();
    program.start(arguments[2], arguments.mid(3));
    Clock::time_point lastChange = launched;
    bool changed = false;
    while (Clock::now() - lastChange < settle && Clock::now() - launched < kGiveUp) {
        std::this_thread::sleep_for(kLookEvery);
        QImage now = Screen(screen);
        if (now != last) {
            lastChange = Clock::now();
            changed = true;
            last = std::move(now);
        }
    }
    program.kill();
    program.waitForFinished();
    if (!changed) return 1;
    std::printf("%.0f\n", std::chrono::duration<double, std::milli>(lastChange - launched).count());
    return 0;
}
