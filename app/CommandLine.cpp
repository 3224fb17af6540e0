#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "app/QtTranslations.h"
#include "app/UsageText.h"
#include "game/Texts.h"

namespace app {
namespace {

namespace texts = game::texts;

constexpr int kUsageMistakeStatus = 2;
constexpr const char* kQuitAfterFirstFrame = "quit-after-first-frame";

#ifndef SORATOPI_VERSION
#define SORATOPI_VERSION "0"
#endif

using Outcome = CommandLine::Outcome;

QString Text(const char* text) { return QString::fromStdString(game::Translated(text)); }

CommandLine Answer(CommandLine line, Outcome outcome, const QString& text)
{
    line.outcome = outcome;
    line.text = text.toStdString();
    return line;
}

// An option as the usage names it: "-h, --help", "--language <言語>".
QString NamesOf(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names()) names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) text += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
    return text;
}

// Qt's own usage counts characters, not the columns a terminal gives them:
// the Japanese one came out of line and broke paths.
QString Usage(const QString& program, const QList<QCommandLineOption>& options, const QString& picture)
{
    QList<UsageEntry> entries;
    for (const QCommandLineOption& option : options) {
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp)) entries.append({NamesOf(option), option.description()});
    }
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(program) + QLatin1Char(' ')
                        + QCoreApplication::translate("QCommandLineParser", "[options]") + QStringLiteral(" [%1]").arg(picture);
    return UsageText(usage, Text(texts::kUsageDescription), entries, {{picture, Text(texts::kUsagePictureHelp)}});
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Our own help and version options: Qt's bring untranslated texts and Qt's own extra options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Text(texts::kUsageHelpHelp));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, Text(texts::kUsageVersionHelp));
    const QCommandLineOption language(QStringLiteral("language"), Text(texts::kUsageLanguageHelp),
                                      Text(texts::kUsageLanguage));
    QCommandLineOption quitAfterFirstFrame(QString::fromLatin1(kQuitAfterFirstFrame));
    quitAfterFirstFrame.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption soundFont(QStringLiteral("soundfont"), Text(texts::kUsageSoundFontHelp),
                                       Text(texts::kUsageSoundFontValue));
    const QList<QCommandLineOption> options{help, version, language, soundFont, quitAfterFirstFrame};
    parser.addOptions(options);
    // Laid out only for an answer that shows it: playing needs none.
    const auto usage = [&] { return Usage(arguments.value(0), options, Text(texts::kUsagePicture)); };

    // "-x.png" is one unknown option, not five letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    CommandLine line;
    const bool understood = parser.parse(arguments);
    // The language first, even from a line with a mistake: every answer is given in it.
    if (parser.isSet(language)) {
        line.language = LanguageNamed(parser.value(language));
        if (!line.language) {
            return Answer(line, Outcome::Mistake, Text(texts::kUsageUnknownLanguage) + '\n' + usage());
        }
    }
    if (!understood) return Answer(line, Outcome::Mistake, parser.errorText() + '\n' + usage());
    if (parser.isSet(help)) return Answer(line, Outcome::Help, usage());
    if (parser.isSet(version)) {
        return Answer(line, Outcome::Version, Text(texts::kVersionName) + " " SORATOPI_VERSION "\n");
    }
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1) {
        return Answer(line, Outcome::Mistake, Text(texts::kUsageOnePictureOnly) + '\n' + usage());
    }
    if (!pictures.isEmpty()) line.picture = pictures.front().toStdString();
    line.soundFont = parser.value(soundFont).toStdString();
    line.quitAfterFirstFrame = parser.isSet(quitAfterFirstFrame);
    return line;
}

QStringList ProgramArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int AnswerWithoutPlaying(int argc, char** argv, Language language)
{
    // A core application is enough for Qt's translated words, and needs no display.
    QCoreApplication application(argc, argv);
    InstallQtTranslations(application, language);
    const CommandLine line = ParseCommandLine(ProgramArguments(argc, argv));
    const bool mistake = line.outcome == CommandLine::Outcome::Mistake;
    std::fputs(line.text.c_str(), mistake ? stderr : stdout);
    return mistake ? kUsageMistakeStatus : 0;
}

}  // namespace app
