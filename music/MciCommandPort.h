#pragma once

#include "music/CommandPort.h"

namespace mci {
class CommandInterpreter;
}

namespace music {

// Sends the music's commands to the command-string interpreter, with no
// callback window: nothing waits for a command or is notified of it.
class MciCommandPort final : public CommandPort {
public:
    explicit MciCommandPort(mci::CommandInterpreter& interpreter) : interpreter_(interpreter) {}

    std::int32_t send(const std::string& command, std::string* reply, int replyLength) override;

private:
    mci::CommandInterpreter& interpreter_;
};

}  // namespace music
