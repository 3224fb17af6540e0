/*
 * Shows the ring as a child widget that takes neither mouse nor focus, moved and masked again at
 * each new place.
 */
#include "platform/forms/qt/KeyboardFrame.h"

#include <QPainter>
#include <cmath>

namespace forms {

KeyboardFrame::KeyboardFrame(QWidget* clientArea) : QWidget(clientArea)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QWidget::hide();
}

void KeyboardFrame::show(const std::optional<FrameRect>& place)
{
    if (!place) {
        QWidget::hide();
        return;
    }
    const QRect inside(static_cast<int>(std::lround(place->left)), static_cast<int>(std::lround(place->top)),
                       static_cast<int>(std::lround(place->width)), static_cast<int>(std::lround(place->height)));
    const QRect outside = inside.adjusted(-1, -1, 1, 1);
    setGeometry(outside);
    // The mask is in the widget's own coordinates. A 30 by 40 place at 10, 20 gives a 32 by 42
    // widget at 9, 19 with its hole at 1, 1.
    setMask(QRegion(rect()) - QRegion(inside.translated(-outside.topLeft())));
    raise();
    QWidget::show();
    update();
}

void KeyboardFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour());
}

}  // namespace forms
