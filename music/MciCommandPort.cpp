/*
 * Forwards each command unchanged to the interpreter and returns its result code.
 */
#include "music/MciCommandPort.h"

#include "platform/mci/CommandInterpreter.h"

namespace music {

std::int32_t MciCommandPort::send(const std::string& command, std::string* reply, int replyLength)
{
    return interpreter_.sendString(command, reply, replyLength, 0);
}

}  // namespace music
