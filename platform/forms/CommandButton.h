#pragma once

#include <functional>

#include "platform/forms/Control.h"

namespace forms {

// A push button with a coloured face; its caption wraps inside it when too wide.
class CommandButton final : public Control {
public:
    CommandButton(std::string name, WindowHandle handle, Accessible accessible = {});

    WindowHandle hWnd() const { return handle_; }
    WindowHandle windowHandle() const override { return handle_; }

    Color backColor() const { return backColor_; }
    void setBackColor(Color color) { backColor_ = color; changed(); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = font; changed(); }

    // Runs the Click handler, as a press of an enabled button does.
    void click();
    std::function<void()> onClick;

private:
    WindowHandle handle_;
    Color backColor_ = 0x00C0C0C0;
    Font font_;
};

inline CommandButton::CommandButton(std::string name, WindowHandle handle, Accessible accessible)
    : Control(std::move(name), ControlKind::CommandButton, std::move(accessible)), handle_(handle)
{
}

inline void CommandButton::click()
{
    if (onClick) onClick();
}

}  // namespace forms
