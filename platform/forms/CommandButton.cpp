/*
 * Passes the button's name, kind and accessible text to Control, and runs the click handler if one
 * is set.
 */
#include "platform/forms/CommandButton.h"

namespace forms {

CommandButton::CommandButton(std::string name, WindowHandle handle, Accessible accessible)
    : Control(std::move(name), ControlKind::CommandButton, std::move(accessible)), handle_(handle)
{
}

void CommandButton::click()
{
    if (onClick) onClick();
}

}  // namespace forms
