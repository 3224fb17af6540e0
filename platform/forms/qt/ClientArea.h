#pragma once

#include <QWidget>

#include "platform/forms/Form.h"
#include "platform/forms/qt/Screen.h"

namespace forms {

// The form's own client area on screen: shows the composed screen and turns
// Qt's mouse input into the form's events. A press on the form keeps the
// mouse until its release, so moves and the release reach the form in client
// coordinates even over a child window or outside the window.
class ClientArea final : public QWidget {
public:
    ClientArea(Form& form, Screen& screen, QWidget* parent);

    // Shows what changed on the screen since the last call.
    void present();
    void updatePointer();
    const Form& form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Redraws the screen at the display's pixel ratio when the window has moved to another display.
    void followPixelRatio();
    void forward(const Form::MouseHandler& handler, const QMouseEvent& event, Qt::MouseButtons buttons);

    Form& form_;
    Screen& screen_;
};

// The pointer for a pointer kind and icon at a device pixel ratio: 99 shows
// the icon, anything else the arrow.
QCursor PointerFor(int kind, const Picture& icon, qreal ratio);

// The form's mouse-button code for a Qt button: 1 left, 2 right, 4 middle.
int ButtonCode(Qt::MouseButtons buttons);
// The form's shift-state code: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftCode(Qt::KeyboardModifiers modifiers);

}  // namespace forms
