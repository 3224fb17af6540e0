/*
 * Starts an Xvfb process on a display number that looks free and keeps it running until the object
 * goes. The constructor blocks until the server's socket appears, and display() stays empty if no
 * number worked.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace testsupport {

// An X server of the test's own, for the real program's real window.
class OwnXServer {
public:
    OwnXServer()
    {
        // The process id spreads out test programs running at once: id 1234 starts at 90 + 34 =
        // 124 and tries upwards to 399.
        for (int number = 90 + ::getpid() % 300; number < 400 && display_.isEmpty(); ++number) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))
                || std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                continue;
            }
            server_.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), "-nolisten", "tcp", "-screen", "0",
                                                   "1024x768x24"});
            server_.waitForStarted();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Stops early when the server exits, for instance because another took the number
            // first.
            while (std::chrono::steady_clock::now() < deadline && server_.state() == QProcess::Running) {
                if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
                    display_ = QStringLiteral(":%1").arg(number);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (display_.isEmpty()) {
                // The one QProcess has to be finished before it can start a server on the next
                // number.
                server_.kill();
                server_.waitForFinished();
            }
        }
    }
    ~OwnXServer()
    {
        server_.kill();
        server_.waitForFinished();
    }
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

}  // namespace testsupport
