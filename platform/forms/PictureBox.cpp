/*
 * Gives the control its window handle and calls changed() for a new pointer kind only when it
 * differs.
 */
#include "platform/forms/PictureBox.h"

namespace forms {

PictureBox::PictureBox(std::string name, WindowHandle handle, Accessible accessible)
    : Control(std::move(name), ControlKind::PictureBox, std::move(accessible)), handle_(handle)
{
}

void PictureBox::setMousePointer(int kind)
{
    if (kind == mousePointer_) return;
    mousePointer_ = kind;
    changed();
}

}  // namespace forms
