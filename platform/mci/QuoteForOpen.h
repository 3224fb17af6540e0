#pragma once

#include <optional>
#include <string>

namespace mci {

// The path between double quotes, ready to stand as the device of an open
// command; nothing when no quoting can keep it whole. A path holding a double
// quote or a control character (a newline, a tab...) could end the quoted
// name early and smuggle words into the command, so it is refused.
std::optional<std::string> QuoteForOpen(const std::string& path);

}  // namespace mci
