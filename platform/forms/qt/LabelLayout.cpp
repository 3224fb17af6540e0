/*
 * Measures label text with the same substituted font that ToQFont gives and supplies the flags for
 * drawing it.
 */
#include "platform/forms/qt/LabelLayout.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/forms/qt/Fonts.h"

namespace forms {

QString LabelText(const Label& label)
{
    // A carriage return alone starts a new line, as the design's captions expect.
    return QString::fromStdString(label.caption()).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QRect LabelRect(const Label& label, const QRect& designRect)
{
    if (!label.autoSize()) return designRect;
    const QFontMetrics metrics(ToQFont(label.font()), nullptr);
    const QString text = LabelText(label);
    if (label.wordWrap()) {
        // The height of 10000 is only generous room for measuring. The width stays the design's,
        // and just the measured height is taken.
        const QRect wrapped = metrics.boundingRect(QRect(designRect.topLeft(), QSize(designRect.width(), 10000)),
                                                   Qt::TextWordWrap, text);
        return QRect(designRect.topLeft(), QSize(designRect.width(), std::max(wrapped.height(), 1)));
    }
    const QRect extent = metrics.boundingRect(QRect(designRect.topLeft(), QSize(10000, 10000)), 0, text);
    // An empty caption still gets a rectangle of at least one pixel each way.
    return QRect(designRect.topLeft(), QSize(std::max(extent.width(), 1), std::max(extent.height(), 1)));
}

// The wrap flag matches the one LabelRect measures with, so lines break alike. Any alignment other
// than Center counts as left.
int LabelAlignment(const Label& label)
{
    return (label.alignment() == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop
        | (label.wordWrap() ? Qt::TextWordWrap : 0);
}

}  // namespace forms
