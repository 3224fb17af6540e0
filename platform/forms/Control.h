#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Types.h"

namespace forms {

class Control;

// Told of every change of a control, so the screen can repaint and the view can mirror it.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged(Control& control) = 0;
};

enum class ControlKind { PictureBox, Image, Label, CommandButton };

// What a screen reader says of a control: its name, in which "%1" stands for
// the caption as shown, and what the control is for.
struct Accessible {
    std::string name;
    std::string description;
};

// What every control of the window has: a name from the design, a place in
// pixels of the client area, and the Visible, Enabled and Caption properties.
class Control {
public:
    Control(std::string name, ControlKind kind, Accessible accessible = {});
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    // Picture boxes and buttons are child windows: they cover the form and take their own input.
    bool isChildWindow() const;
    // The native handle of a child window; 0 for a windowless control.
    virtual WindowHandle windowHandle() const { return 0; }

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    void move(float left, float top);
    void setBounds(float left, float top, float width, float height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    // The name with the caption put in, trimmed of the blanks that place it
    // and with its lines joined. A caption that is still the design's
    // placeholder (the control's own name) is left out.
    std::string accessibleName() const;
    const std::string& accessibleDescription() const { return accessible_.description; }

    void addObserver(ControlObserver* observer);
    void removeObserver(ControlObserver* observer);

protected:
    void changed();

private:
    std::string name_;
    ControlKind kind_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Accessible accessible_;
    std::vector<ControlObserver*> observers_;
};

}  // namespace forms
