#pragma once

#include <string>

#include "platform/forms/DialogBackend.h"

namespace forms {

// The common dialog control: open-file dialogs and the help file. Callers set
// the filter, the title and the file name before they show a dialog.
class CommonDialog {
public:
    static constexpr int kHelpContext = 1;  // HelpCommand: show the topic of HelpContext

    explicit CommonDialog(DialogBackend*& backend) : backend_(backend) {}

    const std::string& filter() const { return filter_; }
    void setFilter(std::string filter) { filter_ = std::move(filter); }
    const std::string& dialogTitle() const { return dialogTitle_; }
    void setDialogTitle(std::string title) { dialogTitle_ = std::move(title); }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    // Modal. A cancelled dialog leaves the file name as the caller set it.
    void showOpen();

    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string file) { helpFile_ = std::move(file); }
    int helpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }
    int helpCommand() const { return helpCommand_; }
    void setHelpCommand(int command) { helpCommand_ = command; }
    void showHelp();

private:
    DialogBackend*& backend_;
    std::string filter_;
    std::string dialogTitle_;
    std::string fileName_;
    std::string helpFile_;
    int helpContext_ = 0;
    int helpCommand_ = 0;
};

inline void CommonDialog::showOpen()
{
    if (!backend_) return;
    if (auto chosen = backend_->openFile(filter_, dialogTitle_)) fileName_ = *chosen;
}

inline void CommonDialog::showHelp()
{
    if (backend_ && helpCommand_ == kHelpContext) backend_->showHelp(helpFile_, helpContext_);
}

}  // namespace forms
