/*
 * Keeps the state that controls share and tells the observers when it changes. The setters of
 * place, visibility, enabling and caption compare first, so setting a current value again tells
 * nobody; the new value is stored before changed() runs, so observers read the new state. The
 * accessible name is built from the caption on each call.
 */
#include "platform/forms/Control.h"

#include <algorithm>

namespace forms {
namespace {

// Without the blanks and line breaks that place a caption.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \r\n");
    if (first == std::string::npos) return "";
    // The first search found a character to keep, so the second finds one too: "  OK " gives first
    // 2, last 3 and a length of 2.
    return text.substr(first, text.find_last_not_of(" \r\n") - first + 1);
}

}  // namespace

Control::Control(std::string name, ControlKind kind, Accessible accessible)
    : name_(std::move(name)), kind_(kind), accessible_(std::move(accessible))
{
}

bool Control::isChildWindow() const
{
    return kind_ == ControlKind::PictureBox || kind_ == ControlKind::CommandButton;
}

void Control::setLeft(float left) { setBounds(left, top_, width_, height_); }

void Control::setTop(float top) { setBounds(left_, top, width_, height_); }

void Control::setWidth(float width) { setBounds(left_, top_, width, height_); }

void Control::setHeight(float height) { setBounds(left_, top_, width_, height); }

void Control::move(float left, float top) { setBounds(left, top, width_, height_); }

void Control::setBounds(float left, float top, float width, float height)
{
    // The place setters all end here, so a move that changes both left and top is reported once.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    changed();
}

void Control::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

void Control::setCaption(std::string caption)
{
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed();
}

std::string Control::accessibleName() const
{
    std::string name = accessible_.name;
    const std::size_t slot = name.find("%1");
    if (slot == std::string::npos) return name;
    // Only the first "%1" is filled in. For the name "%1 button", a placeholder caption leaves "
    // button", and the last Trimmed makes that "button".
    std::string shown = caption_ == name_ ? "" : Trimmed(caption_);
    // A caption on two lines is read as one.
    std::replace(shown.begin(), shown.end(), '\r', ' ');
    return Trimmed(name.replace(slot, 2, shown));
}

void Control::addObserver(ControlObserver* observer) { observers_.push_back(observer); }

void Control::removeObserver(ControlObserver* observer)
{
    // Removes every entry of this observer; one added twice is told twice until then.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Control::changed()
{
    // A copy: an observer may add or remove observers while it is told.
    const auto observers = observers_;
    // An observer removed during this round is still told in it, so it must stay alive until the
    // round ends.
    for (ControlObserver* observer : observers) observer->controlChanged(*this);
}

}  // namespace forms
