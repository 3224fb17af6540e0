/*
 * Starts the game in two stages, split by the making of the QApplication. Before it, the command
 * line, language and data folder are settled, and a run that is not for play, or has too few
 * threads, ends. After it come Qt's translations, the fonts and the game, whose result is the exit
 * status.
 */
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/QtMessages.h"
#include "app/QtTranslations.h"
#include "app/QuietLibraries.h"
#include "app/Soratopi.h"
#include "app/ThreadHeadroom.h"
#include "game/Texts.h"
#include "infrastructure/system/DataFolder.h"
#include "infrastructure/system/ProgramFolder.h"
#include "platform/forms/qt/Fonts.h"
#include "synth/SoundFont.h"

int main(int argc, char** argv)
{
    app::QuietenLibraries();
    app::InstallQtMessageHandler();
    const app::CommandLine line = app::ParseCommandLine(app::ProgramArguments(argc, argv));
    const app::Language language = line.language.value_or(app::DesktopLanguage(QLocale::system().uiLanguages()));
    const std::string dataFolder = sys::DataFolder(sys::ProgramFolder());
    // Comes before the early exits because the message about too few processes is itself
    // translated.
    app::InstallGameTranslation(language, app::TranslationsFolder(dataFolder));
    if (line.outcome != app::CommandLine::Outcome::Play) return app::AnswerWithoutPlaying(argc, argv, language);
    // With 8 processors this tries 2 + 8 = 10 threads, before Qt can wait on one.
    if (!app::CanStartThreads(app::ThreadsQtWaitsFor())) {
        std::fputs(game::Translated(game::texts::kTooFewProcesses).c_str(), stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    app::DisplayOpened();
    QApplication::setApplicationName(QStringLiteral("Soratopi"));
#ifdef SORATOPI_APP_ID
    // The desktop matches the window to its launcher and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SORATOPI_APP_ID));
#endif
    app::InstallQtTranslations(application, language);
    forms::InstallFontSubstitution();
    // Declared after `application`, so it is destroyed first, while Qt still stands.
    app::Soratopi game(dataFolder, synth::SoundFontCandidates(line.soundFont));
    if (!line.picture.empty()) game.openAtStart(line.picture);
    if (line.quitAfterFirstFrame) game.quitAfterFirstFrame();
    return game.Run();
}
