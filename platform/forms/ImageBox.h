#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

// A picture painted as part of the form, at its own size; not a window.
class ImageBox final : public Control {
public:
    explicit ImageBox(std::string name) : Control(std::move(name), ControlKind::Image) {}

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture) { picture_ = std::move(picture); changed(); }

private:
    Picture picture_;
};

}  // namespace forms
