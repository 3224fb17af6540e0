/*
 * Shows picture boxes and command buttons as Qt widgets. Each widget refers to its control, which
 * must outlive it. sync() copies place, pointer or caption, spoken texts and visibility into the
 * widget and asks for a repaint; paintEvent() then reads the colours from the control itself. The
 * constructors call sync() once, and it has to run again after a control changes.
 */
#include "platform/forms/qt/ChildWindows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "platform/forms/qt/ClientArea.h"
#include "platform/forms/qt/Colors.h"
#include "platform/forms/qt/ControlRect.h"
#include "platform/forms/qt/DevicePixels.h"
#include "platform/forms/qt/Fonts.h"

namespace forms {
namespace {

void SpeakAs(QWidget& widget, const Control& control)
{
    widget.setAccessibleName(QString::fromStdString(control.accessibleName()));
    widget.setAccessibleDescription(QString::fromStdString(control.accessibleDescription()));
}

}  // namespace

PictureBoxWidget::PictureBoxWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box)
{
    // Qt no longer clears the background first, so paintEvent() has to cover the whole widget; its
    // first fillRect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    sync();
}

void PictureBoxWidget::sync()
{
    setGeometry(ControlRect(box_));
    // The pointer is chosen for the pixel ratio at this moment; a later change of ratio shows with
    // the next sync().
    setCursor(PointerFor(box_.mousePointer(), box_.mouseIcon(), devicePixelRatioF()));
    SpeakAs(*this, box_);
    setVisible(box_.visible());
    update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(box_.backColor()));
    if (const QImage* picture = ImageOf(box_.picture(), devicePixelRatioF())) {
        // A doubled image says so itself and is drawn at the picture's size.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPointF(0, 0), ScalableImage(*picture));
    }
    if (box_.borderStyle() == 1) {
        // One logical pixel at any ratio.
        for (const QRect& side : BoxSides(rect())) painter.fillRect(side, Qt::black);
    }
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

ButtonWidget::ButtonWidget(CommandButton& button, QWidget* parent) : QPushButton(parent), button_(button)
{
    // The click goes to the control, whose own handling decides what happens.
    connect(this, &QPushButton::clicked, this, [this] { button_.click(); });
    sync();
}

void ButtonWidget::sync()
{
    setGeometry(ControlRect(button_));
    setFont(ToQFont(button_.font()));
    setText(QString::fromStdString(button_.caption()));
    SpeakAs(*this, button_);
    setEnabled(button_.enabled());
    setVisible(button_.visible());
    update();
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    painter.fillRect(rect(), ToQColor(button_.backColor()));
    // A raised bevel, sunk while pressed: strips one logical pixel wide, solid at any ratio.
    const auto [top, bottom, left, right] = BoxSides(rect());
    const QColor light(Qt::white);
    const QColor dark(64, 64, 64);
    // Light from the top left makes the face look raised; swapping the two colours makes it look
    // sunk.
    painter.fillRect(top, pressed ? dark : light);
    painter.fillRect(left, pressed ? dark : light);
    painter.fillRect(bottom, pressed ? light : dark);
    painter.fillRect(right, pressed ? light : dark);
    painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.setFont(font());
    // The caption moves one pixel down and right with the pressed face: on an 80 by 24 button its
    // 76 by 20 area goes from (2,2) to (3,3).
    const QRect textRect = rect().adjusted(2, 2, -2, -2).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The outline reaches one pixel past the rectangle, so -4 leaves the same three-pixel
        // margin at right and bottom as 3 does at left and top.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace forms
