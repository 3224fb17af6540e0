#pragma once

#include <QStringList>
#include <string>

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
};

// Reads the arguments (the program's name first). Qt's own words in the
// usage follow whatever translation is installed at the time of the call.
CommandLine ParseCommandLine(const QStringList& arguments);

// The arguments as the system passed them, before any Qt object exists.
QStringList ProgramArguments(int argc, char** argv);

// Answers --help, --version or a mistake without opening a window: prints
// the text (a mistake on stderr) and gives the exit status.
int AnswerWithoutPlaying(int argc, char** argv);

}  // namespace app
