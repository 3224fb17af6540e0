#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "app/QtTranslations.h"

namespace app {
namespace {

constexpr int kUsageMistakeStatus = 2;
constexpr const char* kDescription = "ソラトピース — 見えないピースで絵を組み立てるジグソーパズル";
constexpr const char* kPictureArgument = "絵";
constexpr const char* kPictureHelp = "最初のパズルにする絵のファイル (BMP, JPEG, GIF など)";
constexpr const char* kOnePictureOnly = "絵のファイルは一つだけ指定できます。";
constexpr const char* kHelpHelp = "使い方を表示して終わります。";
constexpr const char* kVersionHelp = "バージョンを表示して終わります。";
constexpr const char* kQuitAfterFirstFrame = "quit-after-first-frame";

#ifndef SORATOPI_VERSION
#define SORATOPI_VERSION "0"
#endif

CommandLine Answer(CommandLine::Outcome outcome, const QString& text)
{
    CommandLine line;
    line.outcome = outcome;
    line.text = text.toStdString();
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    // Our own help and version options: Qt's come with untranslated texts and Qt's own extra options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString::fromUtf8(kHelpHelp));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString::fromUtf8(kVersionHelp));
    parser.addOptions({help, version});
    QCommandLineOption quitAfterFirstFrame(QString::fromLatin1(kQuitAfterFirstFrame));
    quitAfterFirstFrame.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quitAfterFirstFrame);
    parser.addPositionalArgument(QString::fromUtf8(kPictureArgument), QString::fromUtf8(kPictureHelp),
                                 QStringLiteral("[%1]").arg(QString::fromUtf8(kPictureArgument)));

    if (!parser.parse(arguments)) return Answer(CommandLine::Outcome::Mistake, parser.errorText() + '\n' + parser.helpText());
    if (parser.isSet(help)) return Answer(CommandLine::Outcome::Help, parser.helpText());
    if (parser.isSet(version)) {
        return Answer(CommandLine::Outcome::Version, QStringLiteral("ソラトピース (soratopi) " SORATOPI_VERSION "\n"));
    }
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1) {
        return Answer(CommandLine::Outcome::Mistake, QString::fromUtf8(kOnePictureOnly) + '\n' + parser.helpText());
    }
    CommandLine line;
    if (!pictures.isEmpty()) line.picture = pictures.front().toStdString();
    line.quitAfterFirstFrame = parser.isSet(quitAfterFirstFrame);
    return line;
}

QStringList ProgramArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int AnswerWithoutPlaying(int argc, char** argv)
{
    // A core application is enough for Qt's translated words, and needs no display.
    QCoreApplication application(argc, argv);
    InstallQtTranslations(application);
    const CommandLine line = ParseCommandLine(ProgramArguments(argc, argv));
    const bool mistake = line.outcome == CommandLine::Outcome::Mistake;
    std::fputs(line.text.c_str(), mistake ? stderr : stdout);
    return mistake ? kUsageMistakeStatus : 0;
}

}  // namespace app
