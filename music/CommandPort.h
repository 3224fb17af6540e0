#pragma once

#include <cstdint>
#include <string>

namespace music {

// Where the music sends its command strings: 0 or an error code back, and for
// a query at most replyLength characters of reply.
class CommandPort {
public:
    virtual ~CommandPort() = default;
    virtual std::int32_t send(const std::string& command, std::string* reply, int replyLength) = 0;
};

}  // namespace music
