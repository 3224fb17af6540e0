#pragma once

#include <string>

namespace mci {

enum class Verb { Open, Play, Stop, Close, Seek, Status };

// One command as the parser understood it. The parser only accepts the forms
// the game sends, so nothing more needs recording:
//   open "<path>" alias <name>   play <name>   stop <name>   close <name>
//   seek <name> to 0             status <name> mode
struct Command {
    Verb verb = Verb::Play;
    std::string device;  // the file's path for open, the alias otherwise
    std::string alias;   // open only
};

}  // namespace mci
