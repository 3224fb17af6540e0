/*
 * Holds the window's state and passes work on to whatever is attached: drawing to the surface,
 * property changes to the observer, showing and event handling to the two callbacks. Each of these
 * may be absent, and the call then does no more than update the form's own state. Controls are
 * kept as plain pointers, so they must outlive their use by the form.
 */
#include "platform/forms/Form.h"


namespace forms {

Form::Form(int scaleWidth, int scaleHeight) : scaleWidth_(scaleWidth), scaleHeight_(scaleHeight) {}

float Form::himetricToPixelsX(float himetric) const
{
    // A length of kHimetricPerInch comes out as kLogicalDpi pixels; the result keeps its fraction.
    return static_cast<float>(himetric * kLogicalDpi / kHimetricPerInch);
}

float Form::himetricToPixelsY(float himetric) const
{
    return static_cast<float>(himetric * kLogicalDpi / kHimetricPerInch);
}

void Form::setMousePointer(int kind)
{
    if (kind == mousePointer_) return;
    mousePointer_ = kind;
    if (observer_) observer_->pointerChanged();
}

void Form::setMouseIcon(Picture icon)
{
    // Pictures are not compared here, so setting the same icon again still tells the observer.
    mouseIcon_ = std::move(icon);
    if (observer_) observer_->pointerChanged();
}

void Form::setKeyboardFrame(std::optional<FrameRect> frame)
{
    if (frame == keyboardFrame_) return;
    keyboardFrame_ = frame;
    if (observer_) observer_->keyboardFrameChanged();
}

void Form::addControl(Control& control)
{
    controls_.push_back(&control);
    // Windowless controls return 0 and stay out of the map. The handle is read only here, so it
    // must be set before the control is added.
    if (const WindowHandle handle = control.windowHandle()) windows_[handle] = &control;
}

const Control* Form::findWindow(WindowHandle handle) const
{
    const auto found = windows_.find(handle);
    return found == windows_.end() ? nullptr : found->second;
}

void Form::show()
{
    // Set first, so the handler already sees isShown() as true.
    shown_ = true;
    if (showHandler_) showHandler_();
}

void Form::cls()
{
    if (surface_) surface_->cls();
}

void Form::refresh()
{
    if (surface_) surface_->refresh();
}

void Form::line(float x1, float y1, float x2, float y2, Color color, bool box)
{
    if (surface_) surface_->line(x1, y1, x2, y2, color, box);
}

void Form::doEvents()
{
    if (eventPump_) eventPump_();
}

}  // namespace forms
