#pragma once

#include <optional>
#include <string>

namespace forms {

// What the common dialog needs of the system: the modal open-file dialog,
// the help viewer and the modal message box. The Qt view provides them;
// tests script them.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // `filter` is "description|patterns[|description|patterns...]". The chosen
    // full path, or nothing when the player cancelled.
    virtual std::optional<std::string> openFile(const std::string& filter, const std::string& title) = 0;
    virtual void showHelp(const std::string& helpFile, int context) = 0;
    // A message with one OK button and no icon; returns once it is closed.
    virtual void messageBox(const std::string& text, const std::string& caption) = 0;
};

}  // namespace forms
