#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/mci/Command.h"
#include "platform/mci/Device.h"
#include "platform/mci/DeviceFactory.h"

namespace mci {

// Runs command strings against a table of open devices, known by their alias.
// Everything happens on the caller's thread (the window's).
class CommandInterpreter {
public:
    explicit CommandInterpreter(DeviceFactory& factory) : factory_(factory) {}
    CommandInterpreter(const CommandInterpreter&) = delete;
    CommandInterpreter& operator=(const CommandInterpreter&) = delete;

    // Returns 0 or an error code. The reply is cleared, then, for a status
    // query that succeeds, holds at most replyLength characters of the answer.
    // No notification is ever posted, so the callback window is not used.
    std::int32_t sendString(const std::string& command, std::string* reply, int replyLength,
                            std::uintptr_t callbackWindow);

    // The device type a file's extension calls for, as the open command chooses it.
    static std::optional<DeviceType> DeviceTypeFor(const std::string& path);

private:
    ErrorCode run(const Command& command, std::string& answer);
    ErrorCode open(const Command& command);

    DeviceFactory& factory_;
    std::map<std::string, std::unique_ptr<Device>> devices_;  // by lower-case alias
};

}  // namespace mci
