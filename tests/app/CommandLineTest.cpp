#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <set>

#include "app/NoDisplay.h"
#include "app/ThreadHeadroom.h"
#include "app/UsageText.h"
#include "game/Texts.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/LimitedUser.h"

// The program itself, started the way a player or a launcher starts it:
// what each command line prints, and with what exit status.
namespace {

using Environment = std::function<void(QProcessEnvironment&)>;

struct Result {
    int status = -1;
    QString out;
    QString err;
};

Result RunProgram(const QStringList& arguments, const Environment& adjust)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("SORATOPI_DEBUG"));
    // The desktop's language decides the program's: none unless a case gives one.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // No sound card, as on a build machine: the audio probe must stay quiet too.
    environment.remove(QStringLiteral("SDL_AUDIODRIVER"));
    // Nothing of the caller's session: its audio server, its bus, its runtime folder.
    for (const char* variable : {"PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS"}) environment.remove(QString::fromLatin1(variable));
    const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (adjust) adjust(environment);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SORATOPI_BINARY_DIR "/soratopi"), arguments);
    Result result;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    result.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.err = QString::fromUtf8(program.readAllStandardError());
    return result;
}

struct Case {
    const char* what;
    QStringList arguments;
    Environment environment;
    int status;
    // Patterns that must match the whole stream.
    QString out;
    QString err;
};

void NoDisplay(QProcessEnvironment& environment)
{
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));
}

// A Wayland desktop whose compositor has gone, without X11 beside it.
void WaylandGone(QProcessEnvironment& environment)
{
    NoDisplay(environment);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-gone"));
}

// A desktop whose languages are `languages` (LANGUAGE's list) in the locale `lang`.
Environment Desktop(const char* lang, const char* languages = "")
{
    return [lang, languages](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
        if (*languages) environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(languages));
    };
}

Environment NoDisplayInEnglish()
{
    return [](QProcessEnvironment& environment) {
        NoDisplay(environment);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    };
}

bool WholeMatch(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

template <std::size_t N>
void RunCases(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result result = RunProgram(c.arguments, c.environment);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(WholeMatch(c.out, result.out)) << result.out.toStdString();
        EXPECT_TRUE(WholeMatch(c.err, result.err)) << result.err.toStdString();
    }
}

TEST(CommandLine, eachArgumentListGivesItsOutputAndStatus)
{
    QTemporaryDir dir;
    const QByteArray jpeg = picture_files::Encoded(QImage(300, 200, QImage::Format_RGB32), "JPEG");
    const QString picture =
        QString::fromStdString(picture_files::WriteBytes(dir.filePath(QStringLiteral("sky.jpg")), jpeg));
    const QString noDisplay = QRegularExpression::escape(QString::fromUtf8(game::texts::kNoDisplay));
    // Where Qt has its Wayland platform the display is named; elsewhere the package.
    const QString waylandGone = QRegularExpression::escape(QString::fromUtf8(
        app::NoDisplayText(true, app::HasWaylandPlatform(app::QtPlatformFolders()))));
    const Case cases[] = {
        {"help", {"--help"}, {}, 0,
         R"(使い方: .*soratopi \[オプション\] \[絵\]\n(.*\n)*  -v, --version .*\n(.*\n)*  --soundfont <ファイル> .*\n(.*\n)*)", ""},
        {"short help", {"-h"}, {}, 0, R"(使い方: (.*\n)+)", ""},
        {"version", {"--version"}, {}, 0, R"(ソラトピース \(soratopi\) \d+\.\d+\.\d+\n)", ""},
        {"unknown option", {"--bogus"}, {}, 2, "", R"('bogus' .*\n使い方: (.*\n)+)"},
        {"a picture named like an option", {"-x.png"}, {}, 2, "", R"('x\.png' .*\n使い方: (.*\n)+)"},
        {"two pictures", {"a.jpg", "b.jpg"}, {}, 2, "",
         R"(絵のファイルは一つだけ指定できます。\n使い方: (.*\n)+)"},
        {"no argument: a quiet start", {"--quit-after-first-frame"}, {}, 0, "", ""},
        {"a good picture: a quiet start", {picture, "--quit-after-first-frame"}, {}, 0, "", ""},
        {"a sound font that is not there: a quiet start", {"--soundfont", dir.filePath("none.sf2"), "--quit-after-first-frame"},
         {}, 0, "", ""},
        {"an unreachable display", {}, NoDisplay, 1, "", noDisplay},
        {"a Wayland desktop without its compositor", {}, WaylandGone, 1, "", waylandGone},
        {"an unknown platform", {},
         [](QProcessEnvironment& environment) {
             environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonsense"));
         },
         1, "", noDisplay},
    };
    RunCases(cases);
}

// The usage in the desktop's language where the game speaks it, in Japanese
// elsewhere, and in the language the command line names above all.
TEST(CommandLine, speaksTheDesktopsLanguageOrTheOneAskedFor)
{
    const QString japaneseUsage = R"(使い方: .*soratopi \[オプション\] \[絵\]\n(.*\n)*  --language <言語> +遊ぶ言語: .*\n(.*\n)*)";
    const QString englishUsage =
        R"(Usage: .*soratopi \[options\] \[picture\]\n(.*\n)*  --language <language> +Language to play in: .*\n(.*\n)*)";
    const QString englishNoDisplay =
        QRegularExpression::escape(QStringLiteral("Soratopi: cannot connect to a display to open the window "
                                                  "(check DISPLAY for X11, WAYLAND_DISPLAY for Wayland, and QT_QPA_PLATFORM).\n"));
    const Case cases[] = {
        {"ja", {"--help"}, Desktop("ja_JP.UTF-8"), 0, japaneseUsage, ""},
        {"en", {"--help"}, Desktop("en_US.UTF-8"), 0, englishUsage, ""},
        {"C", {"--help"}, Desktop("C"), 0, japaneseUsage, ""},
        {"POSIX", {"--help"}, Desktop("POSIX"), 0, japaneseUsage, ""},
        {"de", {"--help"}, Desktop("de_DE.UTF-8"), 0, japaneseUsage, ""},
        {"de, then en", {"--help"}, Desktop("de_DE.UTF-8", "de:en"), 0, englishUsage, ""},
        {"ja before en", {"--help"}, Desktop("en_US.UTF-8", "ja:en"), 0, japaneseUsage, ""},
        {"en asked for", {"--language", "en", "--help"}, Desktop("ja_JP.UTF-8"), 0, englishUsage, ""},
        {"ja asked for", {"--language=ja", "--help"}, Desktop("en_US.UTF-8"), 0, japaneseUsage, ""},
        {"en version", {"--version"}, Desktop("en_US.UTF-8"), 0, R"(Soratopi \(soratopi\) \d+\.\d+\.\d+\n)", ""},
        {"an unknown language", {"--language", "fr"}, {}, 2, "", R"(言語は ja か en で指定してください。\n使い方: (.*\n)+)"},
        {"en asked for beside a mistake", {"--language", "en", "--bogus"}, Desktop("ja_JP.UTF-8"), 2, "",
         R"(Unknown option 'bogus'\.\nUsage: (.*\n)+)"},
        {"en asked for, a value missing", {"--language=en", "--soundfont"}, Desktop("ja_JP.UTF-8"), 2, "",
         R"(Missing value after '--soundfont'\.\nUsage: (.*\n)+)"},
        {"en without a display", {}, NoDisplayInEnglish(), 1, "", englishNoDisplay},
        {"en, a quiet start", {"--quit-after-first-frame"}, Desktop("en_US.UTF-8"), 0, "", ""},
    };
    RunCases(cases);
}

// The usage in a terminal: each option's help starts in one column and
// wraps beside it within 80 columns, counting a Japanese character as two;
// no path is broken. Qt's own usage counted characters: the Japanese help
// ran out of line and broke a path in two.
TEST(CommandLine, theUsageKeepsItsColumnsAndItsPathsInEveryLanguage)
{
    const char* paths[] = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"};
    for (const char* language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        const Result result = RunProgram({QStringLiteral("--language"), QString::fromLatin1(language), QStringLiteral("--help")}, {});
        ASSERT_EQ(result.status, 0);
        const QStringList lines = result.out.split(QLatin1Char('\n'));
        std::set<int> helpColumns;
        for (const QString& line : lines) {
            if (!line.contains(QLatin1String("soratopi [")))
                EXPECT_LE(app::DisplayWidth(line), app::kTerminalColumns) << line.toStdString();
            if (!line.startsWith(QLatin1String("  -"))) continue;
            qsizetype help = line.indexOf(QLatin1String("  "), 2);
            while (help >= 0 && help < line.size() && line[help] == QLatin1Char(' ')) ++help;
            helpColumns.insert(app::DisplayWidth(line.left(help)));
        }
        EXPECT_EQ(helpColumns.size(), 1u) << "every option's help starts in one column";
        for (const char* path : paths) EXPECT_TRUE(result.out.contains(QString::fromLatin1(path))) << path;
    }
}

// Under a low limit on processes the game cannot start every thread it
// would like: it starts without them (and without music), quietly, instead
// of aborting. The limit binds only a user without privileges.
TEST(CommandLine, aLowProcessLimitStartsTheGameWithoutWhatItsThreadsServe)
{
    const testsupport::LimitedUser user(62000);
    if (const std::string why = user.unavailable(QStringLiteral(SORATOPI_BINARY_DIR "/soratopi")); !why.empty())
        GTEST_SKIP() << why;
    // The game runs as another user, so it gets an environment of its own: the
    // caller's runtime folder, session bus and audio server are not its own
    // (a package build gives root's runtime folder, which the audio library
    // refuses aloud).
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), user.home());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), user.home());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Room for the window's threads, and for none, one or two of the game's own.
    const int needed = 1 + app::ThreadsQtWaitsFor();
    for (const int limit : {needed + 1, needed + 2, needed + 3}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QDir::tempPath());
        program.start(QStringLiteral("setpriv"), user.command(limit, {SORATOPI_BINARY_DIR "/soratopi", "--quit-after-first-frame"}));
        ASSERT_TRUE(program.waitForFinished(60000)) << "limit " << limit;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "limit " << limit;
        EXPECT_EQ(program.exitCode(), 0) << "limit " << limit;
        EXPECT_EQ(program.readAllStandardError().toStdString(), "") << "limit " << limit;
    }
}

}  // namespace
