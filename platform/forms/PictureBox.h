#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

// A child window with its own handle: the board, the logo, and the invisible
// boxes whose rectangles carry the pieces and the clear animation.
class PictureBox final : public Control {
public:
    PictureBox(std::string name, WindowHandle handle, Accessible accessible = {});

    WindowHandle hWnd() const { return handle_; }
    WindowHandle windowHandle() const override { return handle_; }

    Color backColor() const { return backColor_; }
    void setBackColor(Color color) { backColor_ = color; changed(); }
    // 0: no frame; 1: a flat one-pixel frame.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style) { borderStyle_ = style; changed(); }

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture) { picture_ = std::move(picture); changed(); }

    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int kind);
    const Picture& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(Picture icon) { mouseIcon_ = std::move(icon); changed(); }

private:
    WindowHandle handle_;
    Color backColor_ = kSystemWindowBackground;
    int borderStyle_ = 0;
    Picture picture_;
    int mousePointer_ = kDefaultPointer;
    Picture mouseIcon_;
};

inline PictureBox::PictureBox(std::string name, WindowHandle handle, Accessible accessible)
    : Control(std::move(name), ControlKind::PictureBox, std::move(accessible)), handle_(handle)
{
}

inline void PictureBox::setMousePointer(int kind)
{
    if (kind == mousePointer_) return;
    mousePointer_ = kind;
    changed();
}

}  // namespace forms
