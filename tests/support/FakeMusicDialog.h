#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/DialogBackend.h"

namespace testsupport {

// The system's dialogs as the music tests script them: the open-file dialog
// answers `chosen` (nothing: cancelled) and records what it was shown with.
class FakeMusicDialog final : public forms::DialogBackend {
public:
    std::optional<std::string> openFile(const std::string& filter, const std::string& title) override
    {
        filters.push_back(filter);
        titles.push_back(title);
        return chosen;
    }
    void showHelp(const std::string&, int) override {}
    void messageBox(const std::string& text, const std::string&) override { messages.push_back(text); }

    std::optional<std::string> chosen;
    std::vector<std::string> filters;
    std::vector<std::string> titles;
    std::vector<std::string> messages;
};

}  // namespace testsupport
