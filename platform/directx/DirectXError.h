/*
 * Reports a failed call as an exception carrying a message, which handlers for std::runtime_error
 * also catch.
 */
#pragma once

#include <stdexcept>

namespace dx {

struct DirectXError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dx
