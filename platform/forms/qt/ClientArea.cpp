/*
 * Shows the composed screen in a Qt widget and passes mouse input to the form's handlers.
 * present() turns the screen's damage into an update request, and paintEvent() later draws the
 * parts Qt asks for. Both first adopt the display's pixel ratio, so screen and pointer follow it.
 */
#include "platform/forms/qt/ClientArea.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/qt/PictureImages.h"

namespace forms {

QCursor PointerFor(int kind, const Picture& icon, qreal ratio)
{
    if (kind != kCustomPointer) return QCursor(Qt::ArrowCursor);
    if (const QImage* image = ImageOf(icon, ratio)) {
        // The hot spot is the middle of the icon. X11 takes it in the pixels
        // of the image, other window systems in logical pixels.
        const qreal scale = QGuiApplication::platformName() == QLatin1String("xcb") ? image->devicePixelRatio() : 1.0;
        // The halving is done in whole numbers before scaling: a 33-pixel icon gives 16, or 32 on
        // X11 with a doubled image.
        return QCursor(QPixmap::fromImage(ScalableImage(*image)), static_cast<int>(icon.width() / 2 * scale),
                       static_cast<int>(icon.height() / 2 * scale));
    }
    // A custom pointer without an image hides the pointer instead of falling back to the arrow.
    return QCursor(Qt::BlankCursor);
}

int ButtonCode(Qt::MouseButtons buttons)
{
    // The codes add up: left and right together give 3.
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

ClientArea::ClientArea(Form& form, Screen& screen, QWidget* parent)
    : QWidget(parent), form_(form), screen_(screen)
{
    setFixedSize(form.scaleWidth(), form.scaleHeight());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    followPixelRatio();
    // Needed even after followPixelRatio(), which returns early and sets no pointer when the ratio
    // already matches.
    updatePointer();
}

void ClientArea::present()
{
    // The ratio is settled before the damage is taken, so toLogical() works with the scale now in
    // use.
    followPixelRatio();
    const QRegion damage = screen_.takeDamage();
    if (!damage.isEmpty()) update(screen_.scale().toLogical(damage));
}

void ClientArea::followPixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == screen_.devicePixelRatio()) return;
    screen_.setDevicePixelRatio(ratio);
    updatePointer();
}

void ClientArea::updatePointer()
{
    setCursor(PointerFor(form_.mousePointer(), form_.mouseIcon(), screen_.devicePixelRatio()));
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    followPixelRatio();
    QPainter painter(this);
    const QImage& image = screen_.image();
    if (screen_.scale().isIdentity()) {
        // Widget and image pixels coincide here, so each exposed rectangle is copied from the same
        // place in the image.
        for (const QRect& rect : event->region()) painter.drawImage(rect.topLeft(), image, rect);
        return;
    }
    // The screen's device pixels land one for one on the display's.
    painter.setClipRegion(event->region());
    // The whole image is drawn at its logical size, 300 pixels at ratio 1.5 covering 200, and the
    // clip confines it to the exposed part.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / screen_.devicePixelRatio()), image);
}

void ClientArea::mousePressEvent(QMouseEvent* event) { forward(form_.onMouseDown, *event, event->button()); }

// A move reports all buttons held, while a press or release reports the one that changed: pressing
// right with left held sends 2, moving then sends 3.
void ClientArea::mouseMoveEvent(QMouseEvent* event) { forward(form_.onMouseMove, *event, event->buttons()); }

void ClientArea::mouseReleaseEvent(QMouseEvent* event) { forward(form_.onMouseUp, *event, event->button()); }

void ClientArea::forward(const Form::MouseHandler& handler, const QMouseEvent& event, Qt::MouseButtons buttons)
{
    // A form that has set no handler for this event simply gets nothing.
    if (!handler) return;
    const QPointF at = event.position();
    handler(ButtonCode(buttons), ShiftCode(event.modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

}  // namespace forms
