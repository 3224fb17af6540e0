/*
 * Lays out the usage text in terminal columns rather than characters. UsageText measures the names
 * of both lists, then has Section set each list beside its wrapped help. WrapToColumns fills lines
 * with the pieces that Pieces cuts, and DisplayWidth does the measuring for both wrapping and
 * padding.
 */
#include "app/UsageText.h"

#include <QCoreApplication>
#include <algorithm>

namespace app {
namespace {

constexpr int kIndent = 2;
constexpr int kGap = 2;
constexpr int kNarrowestHelp = 30;

// East Asian wide and full-width characters, as terminals draw them.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks that close a phrase stay on the line of what they close.
bool ClosesPhrase(char32_t c)
{
    return QStringView(u"、。，．）」』】：；！？").contains(QChar(static_cast<char16_t>(c)));
}

// What keeps a piece whole: a word in Latin letters, a katakana word, a
// kanji compound. Kana between them may break anywhere.
enum class Kind { Blank, Latin, Katakana, Kanji, Other };

Kind KindOf(char32_t c)
{
    // Tested before the width, since a space is not wide and would otherwise count as Latin.
    if (c == U' ') return Kind::Blank;
    if (!IsWide(c)) return Kind::Latin;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) return Kind::Katakana;
    // The repeat mark 々 (0x3005) lies outside both kanji blocks, so it is named here to keep a
    // word such as 人々 whole.
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005) return Kind::Kanji;
    return Kind::Other;
}

// The pieces a line may break between: words, kana with the marks that close
// them, and the blanks between.
QStringList Pieces(const QString& text)
{
    QStringList pieces;
    QString piece;
    Kind kind = Kind::Blank;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const Kind next = KindOf(c);
        // A character joins the piece before it when it closes a phrase or continues a run of
        // Latin, katakana or kanji. ゲームを開く。 gives ゲーム, を, 開 and く。 as pieces. Each blank stays a
        // piece of its own, which WrapToColumns relies on when it compares a piece with a single
        // space.
        const bool joins = ClosesPhrase(c) || (next == kind && next != Kind::Other && next != Kind::Blank);
        if (!joins) {
            if (!piece.isEmpty()) pieces << piece;
            piece.clear();
            kind = next;
        }
        piece += character;
        // Nothing but another closing mark joins what a mark has closed.
        if (ClosesPhrase(c)) kind = Kind::Other;
    }
    if (!piece.isEmpty()) pieces << piece;
    return pieces;
}

QString Padded(const QString& text, int columns)
{
    return text + QString(std::max(0, columns - DisplayWidth(text)), QLatin1Char(' '));
}

QString Section(const QString& heading, const QList<UsageEntry>& entries, int nameColumns, int helpColumns)
{
    if (entries.isEmpty()) return {};
    QString text = QLatin1Char('\n') + heading + QLatin1Char('\n');
    const QString indent(kIndent, QLatin1Char(' '));
    const QString besideNames(kIndent + nameColumns + kGap, QLatin1Char(' '));
    for (const UsageEntry& entry : entries) {
        const QStringList lines = WrapToColumns(entry.help, helpColumns);
        // The padding includes the gap, so the first help line starts in the same column as the
        // lines under besideNames. value(0) gives an empty string when the help is empty and there
        // are no lines.
        text += indent + Padded(entry.names, nameColumns + kGap) + lines.value(0) + QLatin1Char('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) text += besideNames + lines[i] + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

int DisplayWidth(const QString& text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4()) columns += IsWide(c) ? 2 : 1;
    return columns;
}

QStringList WrapToColumns(const QString& text, int columns)
{
    QStringList lines;
    QString line;
    for (const QString& piece : Pieces(text)) {
        if (piece == QLatin1String(" ")) {
            // A blank never starts a line, and it is added without a width check because trimmed()
            // drops it again at a line's end.
            if (!line.isEmpty()) line += piece;
            continue;
        }
        // With 8 columns, "open a file" reaches "open a " at 7; "file" would make 11, so "open a"
        // is finished and "file" starts the next line. An empty line takes a piece of whatever
        // width, so an overlong word is neither cut nor preceded by an empty line.
        if (!line.isEmpty() && DisplayWidth(line) + DisplayWidth(piece) > columns) {
            lines << line.trimmed();
            line.clear();
        }
        line += piece;
    }
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

QString UsageText(const QString& usage, const QString& description, const QList<UsageEntry>& options,
                  const QList<UsageEntry>& arguments)
{
    int nameColumns = 0;
    for (const QList<UsageEntry>* entries : {&options, &arguments})
        for (const UsageEntry& entry : *entries) nameColumns = std::max(nameColumns, DisplayWidth(entry.names));
    // Names 22 columns wide leave 80 - 2 - 22 - 2 = 54 for the help. Names of 50 would leave 26,
    // which is raised to 30, so those lines may run to 84 columns.
    const int helpColumns = std::max(kNarrowestHelp, kTerminalColumns - kIndent - nameColumns - kGap);
    QString text = usage + QLatin1Char('\n');
    for (const QString& line : WrapToColumns(description, kTerminalColumns)) text += line + QLatin1Char('\n');
    // Looked up in Qt's own translation context; without a translation installed for it the
    // heading stays English.
    text += Section(QCoreApplication::translate("QCommandLineParser", "Options:"), options, nameColumns, helpColumns);
    text += Section(QCoreApplication::translate("QCommandLineParser", "Arguments:"), arguments, nameColumns, helpColumns);
    return text;
}

}  // namespace app
