#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

// The man pages as a reader sees them: installed by the build's own rules,
// then rendered by man. Once the --soundfont paragraph ran into --language
// (a missing .TP) and FILES named a folder the package never installed.
namespace {

struct Page {
    QString text;
    QString warnings;  // groff's, as lintian asks for them
};

Page Rendered(const QString& page, const QString& locale)
{
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    environment.remove(QStringLiteral("MANPAGER"));
    environment.remove(QStringLiteral("PAGER"));
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-P"), QStringLiteral("cat"),
                                      QStringLiteral("-l"), page});
    if (!man.waitForFinished(60000)) return {};
    // Bold and underlined letters come overstruck: keep the letters.
    return {QString::fromUtf8(man.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral(".\\x08"))),
            QString::fromUtf8(man.readAllStandardError())};
}

struct PageCase {
    const char* page;  // under share/man
    const char* locale;
    const char* files;  // the section's heading
};

TEST(ManPage, everyOptionHasItsParagraphAndFilesNamesTheInstalledFolders)
{
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty()) GTEST_SKIP() << "no man";
    QTemporaryDir root;
    QProcess install;
    install.setProcessEnvironment([&] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), root.path());
        return environment;
    }());
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(SORATOPI_BINARY_DIR)});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    // Any UTF-8 locale renders both: a Japanese one may not be there.
    const PageCase cases[] = {{"man6/soratopi.6", "C.UTF-8", "FILES"}, {"ja/man6/soratopi.6", "C.UTF-8", "ファイル"}};
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.page);
        QString page;
        QDirIterator it(root.path(), {QStringLiteral("soratopi.6")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("/share/man/") + QString::fromLatin1(c.page))) page = path;
        }
        ASSERT_FALSE(page.isEmpty()) << "installed";
        const Page rendered = Rendered(page, QString::fromLatin1(c.locale));
        const QString& text = rendered.text;
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(rendered.warnings.isEmpty()) << rendered.warnings.toStdString();

        // Each option starts a paragraph of its own: its name alone at the
        // paragraph's indent, and no other option's name inside its text.
        const QStringList options{QStringLiteral("--language"), QStringLiteral("--soundfont"),
                                  QStringLiteral("-h, --help"), QStringLiteral("-v, --version")};
        for (const QString& option : options) {
            const QRegularExpression heading(QStringLiteral("\\n {7}") + QRegularExpression::escape(option) + QStringLiteral("\\b.*\\n {14}\\S"));
            EXPECT_TRUE(heading.match(text).hasMatch()) << option.toStdString() << "\n" << text.toStdString();
        }

        // FILES names the folders as this build installed them.
        const qsizetype files = text.indexOf(QRegularExpression(QStringLiteral("\\n") + QString::fromUtf8(c.files) + QStringLiteral("\\n")));
        ASSERT_GE(files, 0) << text.toStdString();
        const QString section = text.mid(files, text.indexOf(QRegularExpression(QStringLiteral("\\n\\S")), files + 2) - files);
        const QRegularExpression named(QStringLiteral("\\n {7}(/\\S+)"));
        int paths = 0;
        for (auto match = named.globalMatch(section); match.hasNext();) {
            const QString path = match.next().captured(1);
            ++paths;
            EXPECT_TRUE(QFileInfo::exists(root.path() + path)) << path.toStdString() << " is not where the build installs";
            if (path.endsWith(QLatin1Char('/')))
                EXPECT_TRUE(QFileInfo::exists(root.path() + path + QStringLiteral("data/sori.bmp"))) << "the data folder";
        }
        EXPECT_EQ(paths, 3) << section.toStdString();
    }
}

}  // namespace
