/*
 * Hands the stored settings to the dialog backend, looked up at each call through a reference;
 * without a backend nothing happens.
 */
#include "platform/forms/CommonDialog.h"

#include "platform/forms/DialogBackend.h"

namespace forms {

void CommonDialog::showOpen()
{
    if (!backend_) return;
    if (auto chosen = backend_->openFile(filter_, dialogTitle_)) fileName_ = *chosen;
}

void CommonDialog::showHelp()
{
    if (backend_ && helpCommand_ == kHelpContext) backend_->showHelp(helpFile_, helpContext_);
}

}  // namespace forms
