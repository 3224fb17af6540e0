#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "app/Language.h"

namespace app {

// What the player asked for on the command line.
struct CommandLine {
    enum class Outcome { Play, Help, Version, Mistake };
    Outcome outcome = Outcome::Play;
    // What Help, Version and Mistake print (the usage, for a mistake after the reason).
    std::string text;
    // The picture to start with instead of the default one; empty for none.
    std::string picture;
    // The sound font to try before the others; empty for none.
    std::string soundFont;
    // Quit once the first frame is drawn: the check that an installed copy starts.
    bool quitAfterFirstFrame = false;
    // The language asked for instead of the desktop's.
    std::optional<Language> language;
};

// Reads the arguments (the program's name first). The usage is in the
// language whose translations are installed at the time of the call.
CommandLine ParseCommandLine(const QStringList& arguments);

// The arguments as the system passed them, before any Qt object exists.
QStringList ProgramArguments(int argc, char** argv);

// Answers --help, --version or a mistake without opening a window, in
// `language`: prints the text (a mistake on stderr) and gives the exit status.
int AnswerWithoutPlaying(int argc, char** argv, Language language);

}  // namespace app
