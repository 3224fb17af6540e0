#pragma once

#include <cstdint>

namespace mci {

// What a command can fail with. 0 is success; the numbers are this program's own.
enum class ErrorCode : std::int32_t {
    None = 0,
    EmptyCommand,
    UnknownVerb,
    MissingDeviceName,
    BadQuote,
    IllegalCharacter,
    UnknownKeyword,
    DuplicateKeyword,
    MissingValue,
    BadValue,
    MissingKeyword,
    UnknownAlias,
    AliasInUse,
    UnknownDeviceType,
    FileNotFound,
    InvalidFile,
    DeviceUnavailable,
};

constexpr std::int32_t Code(ErrorCode error)
{
    return static_cast<std::int32_t>(error);
}

}  // namespace mci
