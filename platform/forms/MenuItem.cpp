/*
 * Keeps a menu entry's state and tells its one observer, if set, after a real change of the
 * enabled or checked state. click() runs the handler without looking at enabled_.
 */
#include "platform/forms/MenuItem.h"

namespace forms {

MenuItem::MenuItem(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption))
{
}

void MenuItem::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

void MenuItem::setChecked(bool checked)
{
    if (checked == checked_) return;
    checked_ = checked;
    changed();
}

void MenuItem::click()
{
    if (onClick) onClick();
}

void MenuItem::changed()
{
    if (observer_) observer_->menuItemChanged(*this);
}

}  // namespace forms
