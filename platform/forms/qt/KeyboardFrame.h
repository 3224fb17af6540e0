#pragma once

#include <QWidget>
#include <optional>

#include "platform/forms/Form.h"

namespace forms {

// The keyboard's frame: a one-pixel ring just outside the keyboard's place,
// over everything in the client area, the child windows too. It is a widget
// of its own, masked to the ring, so nothing the composed screen or the
// blitter shows depends on it and it never covers the place itself.
class KeyboardFrame final : public QWidget {
public:
    explicit KeyboardFrame(QWidget* clientArea);

    // Frames the rectangle, or hides the frame.
    void show(const std::optional<FrameRect>& place);

    // A colour that reads on the board's light grey and on the tray's sky.
    static QColor colour() { return QColor(230, 0, 90); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace forms
