// Launched by bench/measure-start-up.sh on a display of its own: starts a
// program and watches the screen as the player sees it, until it has not
// changed for a while. Prints the milliseconds from the launch to the last
// change of the screen's pixels, then ends the program.
//
// Usage: soratopi_pixel_watch [--grim] SETTLE_MS PROGRAM [ARGUMENTS...]
// On X11 the watcher reads the screen itself; with --grim (Wayland, where no
// client may read the screen) it asks the compositor through grim.
#include <QByteArray>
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

QByteArray X11Screen(QScreen& screen)
{
    const QImage image = screen.grabWindow(0).toImage();
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

QByteArray GrimScreen()
{
    QProcess grim;
    grim.start(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")});
    grim.waitForFinished();
    return grim.readAllStandardOutput();
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool grim = argc > 1 && QByteArray(argv[1]) == "--grim";
    // The watcher needs no window: through grim it needs no display at all.
    // The program watched chooses its platform as it would on a desktop.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (grim) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (grim) arguments.removeAt(1);
    if (arguments.size() < 3) {
        std::fputs("usage: soratopi_pixel_watch [--grim] SETTLE_MS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const std::chrono::milliseconds settle(arguments[1].toInt());
    QScreen& screen = *QGuiApplication::primaryScreen();
    const auto look = [&] { return grim ? GrimScreen() : X11Screen(screen); };
    QByteArray last = look();

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setProcessEnvironment(environment);
    const Clock::time_point launched = Clock::now();
    program.start(arguments[2], arguments.mid(3));
    Clock::time_point lastChange = launched;
    bool changed = false;
    while (Clock::now() - lastChange < settle && Clock::now() - launched < kGiveUp) {
        std::this_thread::sleep_for(kLookEvery);
        QByteArray now = look();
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
