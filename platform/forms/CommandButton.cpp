#include "platform/forms/CommandButton.h"

namespace forms {

CommandButton::CommandButton(std::string name, WindowHandle handle)
    : Control(std::move(name), ControlKind::CommandButton), handle_(handle)
{
}

void CommandButton::click()
{
    if (onClick) onClick();
}

}  // namespace forms
