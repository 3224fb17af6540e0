#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// A user without privileges and without an account, to run the game under a
// limit on processes. The limit counts every process its user runs on the
// machine, so the user is one that no other process runs as (nobody is
// shared with services and other tests): each test takes its own from the
// first id that no account has at or after `from`. It has a runtime folder
// and home of its own.
class LimitedUser {
public:
    explicit LimitedUser(uid_t from) : id_(from)
    {
        while (::getpwuid(id_) != nullptr) ++id_;
        if (home_.isValid()) ready_ = ::chown(home_.path().toLocal8Bit().constData(), id_, id_) == 0;
    }

    // Why the user cannot run `program` here, or empty: running it as the user
    // takes root, setpriv and prlimit, and a build folder within the user's reach.
    std::string unavailable(const QString& program) const
    {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty()) {
            return "needs root, setpriv and prlimit to run the game as a user bound by the limit";
        }
        if (!ready_ || QProcess::execute(QStringLiteral("setpriv"), asUser() + QStringList{"test", "-x", program}) != 0)
            return "the build folder is out of reach of a user without privileges";
        return {};
    }

    QString home() const { return home_.path(); }

    // The command line that runs `program` as the user, with at most `limit` processes.
    QStringList command(int limit, const QStringList& program) const
    {
        return asUser() + QStringList{QStringLiteral("prlimit"), QStringLiteral("--nproc=%1").arg(limit)} + program;
    }

private:
    QStringList asUser() const
    {
        return {QStringLiteral("--reuid=%1").arg(id_), QStringLiteral("--regid=%1").arg(id_), QStringLiteral("--clear-groups")};
    }

    uid_t id_;
    QTemporaryDir home_;
    bool ready_ = false;
};

}  // namespace testsupport
