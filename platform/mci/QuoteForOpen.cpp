/*
 * Builds the quoted device name that the command parser's tokenizer reads back as one token, even
 * when the path holds spaces.
 */
#include "platform/mci/QuoteForOpen.h"

#include <algorithm>

namespace mci {

std::optional<std::string> QuoteForOpen(const std::string& path)
{
    const bool unsafe = std::any_of(path.begin(), path.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 0x20 || byte == 0x7f;
    });
    if (path.empty() || unsafe) return std::nullopt;
    return '"' + path + '"';
}

}  // namespace mci
