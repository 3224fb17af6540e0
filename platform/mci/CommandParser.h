#pragma once

#include <string_view>

#include "platform/mci/Command.h"
#include "platform/mci/ErrorCode.h"

namespace mci {

struct ParseResult {
    ErrorCode error = ErrorCode::None;
    Command command;
};

// Splits a command text into verb, device and keywords and checks them
// against the table of verbs. Pure: no device is touched.
ParseResult ParseCommand(std::string_view text);

}  // namespace mci
