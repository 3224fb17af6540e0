#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace app {

// What `--help` prints, laid out for a terminal by the columns each
// character takes there: a Japanese character takes two. The names stand in
// one column and their help wraps beside it; lines break between words and
// between Japanese words, never inside a word or a path, nor before a
// closing mark (、。）).
struct UsageEntry {
    QString names;  // "-h, --help", "--language <言語>"
    QString help;
};

inline constexpr int kTerminalColumns = 80;

QString UsageText(const QString& usage, const QString& description, const QList<UsageEntry>& options,
                  const QList<UsageEntry>& arguments);

// The columns `text` takes in a terminal.
int DisplayWidth(const QString& text);
// `text` in lines of at most `columns` columns, but for a word longer than that.
QStringList WrapToColumns(const QString& text, int columns);

}  // namespace app
