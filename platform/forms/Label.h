#pragma once

#include "platform/forms/Control.h"

namespace forms {

enum class Alignment { Left, Center, Right };

// Text painted as part of the form with a transparent background; not a window.
class Label final : public Control {
public:
    explicit Label(std::string name, Accessible accessible = {})
        : Control(std::move(name), ControlKind::Label, std::move(accessible))
    {
    }

    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color) { foreColor_ = color; changed(); }

    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = font; changed(); }
    double fontSize() const { return font_.pointSize; }
    void setFontSize(double pointSize);

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; changed(); }
    // Sizes itself to its text: one line as wide as the text, or, with word
    // wrap, its own width and as many lines as the text needs.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; changed(); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; changed(); }

private:
    Color foreColor_ = kSystemWindowText;
    Font font_;
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

inline void Label::setFontSize(double pointSize)
{
    if (pointSize == font_.pointSize) return;
    font_.pointSize = pointSize;
    changed();
}

}  // namespace forms
