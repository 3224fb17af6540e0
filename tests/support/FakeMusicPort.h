#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/CommandPort.h"

namespace testsupport {

// Records every command the music sends. Status queries get `statusReply`
// (cut to the given length) and `statusResult`; every other command succeeds.
class FakeMusicPort final : public music::CommandPort {
public:
    std::int32_t send(const std::string& command, std::string* reply, int replyLength) override
    {
        sent.push_back(command);
        if (!reply) return command.starts_with("status") ? statusResult : 0;
        replyLengths.push_back(replyLength);
        *reply = statusResult == 0 ? statusReply.substr(0, static_cast<std::size_t>(replyLength)) : "";
        return statusResult;
    }

    std::vector<std::string> sent;
    std::vector<int> replyLengths;
    std::string statusReply = "playing";
    std::int32_t statusResult = 0;
};

}  // namespace testsupport
