#pragma once

#include <QProcess>
#include <QString>

namespace testsupport {

// An X server of the test's own, for the real program's real window. The
// server takes a free display number itself and says which once it listens,
// so two tests starting one at the same moment never share a display.
class OwnXServer {
public:
    OwnXServer()
    {
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        constexpr int kStartMs = 10000;
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(kStartMs)) number += server_.readAllStandardOutput();
        number = number.trimmed();
        if (!number.isEmpty()) display_ = QStringLiteral(":") + QString::fromLatin1(number);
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
