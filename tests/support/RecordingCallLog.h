#pragma once

#include <string>
#include <vector>

namespace testsupport {

// One list that several recording fakes write to, so a test can check the
// order of calls across them.
using RecordingCallLog = std::vector<std::string>;

}  // namespace testsupport
