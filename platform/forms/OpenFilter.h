#pragma once

#include <string>
#include <vector>

namespace forms {

// A filter of the common dialog ("name|patterns|name|patterns...") whose
// first entry keeps its shown name but lists every file of `suffixes`
// (lower case, without the dot), followed by the entries of `more`.
inline std::string FilterListing(const std::string& filter, const std::vector<std::string>& suffixes, const std::string& more)
{
    std::string listing = filter.substr(0, filter.find('|')) + '|';
    for (std::size_t i = 0; i < suffixes.size(); ++i) listing += (i ? ";*." : "*.") + suffixes[i];
    return more.empty() ? listing : listing + '|' + more;
}

}  // namespace forms
