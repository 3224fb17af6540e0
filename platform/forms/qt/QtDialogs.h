#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <utility>

#include "platform/forms/DialogBackend.h"

namespace forms {

class HelpWindow;

// The system's dialogs, made with Qt widgets: modal for files and messages,
// a separate window for the help.
class QtDialogs final : public DialogBackend {
public:
    explicit QtDialogs(QWidget* parent);
    ~QtDialogs() override;

    std::optional<std::string> openFile(const std::string& filter, const std::string& title) override;
    void showHelp(const std::string& helpFile, int context) override;
    void messageBox(const std::string& text, const std::string& caption) override;

    HelpWindow* helpWindow() const { return help_.get(); }
    // The help window keeps off this widget (the board) when the screen allows.
    void setHelpKeepsClearOf(QWidget* widget) { keepClear_ = widget; }
    // The help window's title and what it shows for a missing help file.
    void setHelpTexts(std::string title, std::string missingFileHeading)
    {
        helpTitle_ = std::move(title);
        helpMissing_ = std::move(missingFileHeading);
    }

private:
    void placeBesideGame(QWidget& window) const;

    QWidget* parent_;
    std::unique_ptr<HelpWindow> help_;
    QWidget* keepClear_ = nullptr;
    std::string helpTitle_;
    std::string helpMissing_;
};

}  // namespace forms
