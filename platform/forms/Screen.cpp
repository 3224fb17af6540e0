/*
 * Composes a form's client area. Drawing by the form goes into kept_; repaint() copies a piece of
 * kept_ onto screen_, paints image boxes and labels over it and adds the piece to damage_, which
 * takeDamage() hands out. line() and controlChanged() put their areas into deferred_, so their
 * effect reaches the screen with flushDeferredRepaints(), refresh() or cls(). Visible child
 * windows are cut out of the clip region instead of being painted.
 */
#include "platform/forms/Screen.h"

#include <QPainter>
#include <cmath>

#include "platform/forms/Colors.h"
#include "platform/forms/ControlRect.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/ImageBox.h"
#include "platform/forms/Label.h"

namespace forms {
namespace {

// 96 dots per inch, so point sizes come out as on the screen.
constexpr int kDotsPerMeter = 3780;

QImage BlankImage(int width, int height)
{
    // The pixels start out undefined; the constructor fills kept_ through resetKeptImage() and
    // screen_ through the full repaint that follows.
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

QString LabelText(const Label& label)
{
    // A carriage return alone starts a new line, as the design's captions expect.
    return QString::fromStdString(label.caption()).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Where a label's text lands: a self-sizing label takes the size of its text.
QRect LabelRect(const Label& label, const QRect& designRect)
{
    if (!label.autoSize()) return designRect;
    const QFontMetrics metrics(ToQFont(label.font()), nullptr);
    const QString text = LabelText(label);
    if (label.wordWrap()) {
        // The width stays as designed and the height follows the wrapped text; 10000 is just ample
        // room to measure in.
        const QRect wrapped = metrics.boundingRect(QRect(designRect.topLeft(), QSize(designRect.width(), 10000)),
                                                   Qt::TextWordWrap, text);
        return QRect(designRect.topLeft(), QSize(designRect.width(), std::max(wrapped.height(), 1)));
    }
    const QRect extent = metrics.boundingRect(QRect(designRect.topLeft(), QSize(10000, 10000)), 0, text);
    // At least one pixel each way, so an empty caption still has a rectangle that isEmpty() does
    // not reject in controlChanged().
    return QRect(designRect.topLeft(), QSize(std::max(extent.width(), 1), std::max(extent.height(), 1)));
}

}  // namespace

Screen::Screen(Form& form)
    : form_(form),
      kept_(BlankImage(form.scaleWidth(), form.scaleHeight())),
      screen_(BlankImage(form.scaleWidth(), form.scaleHeight()))
{
    for (Control* control : form_.controls()) {
        control->addObserver(this);
        // Remembered from the start, so the first hide or move of a child window already knows
        // which part of the form it uncovers.
        if (control->isChildWindow() && control->visible()) lastPainted_[control] = ControlRect(*control);
    }
    form_.setSurface(this);
    // kept_ must be filled before repaint() copies it to the screen.
    resetKeptImage();
    repaint(screen_.rect());
}

Screen::~Screen()
{
    // The form and its controls hold pointers to this object, so they are detached here; the form
    // must therefore outlive the screen.
    form_.setSurface(nullptr);
    for (Control* control : form_.controls()) control->removeObserver(this);
}

QRegion Screen::clipRegion() const
{
    // The region is computed once and reused until controlChanged() drops it for a child window.
    if (clip_) return *clip_;
    QRegion region(screen_.rect());
    for (const Control* control : form_.controls()) {
        if (control->isChildWindow() && control->visible()) region -= ControlRect(*control);
    }
    clip_ = region;
    return region;
}

QRect Screen::windowRect(WindowHandle handle) const
{
    // The form's own handle means the whole client area; a handle that findWindow() does not know
    // gives an empty rectangle.
    if (handle == form_.hWnd()) return screen_.rect();
    const Control* control = form_.findWindow(handle);
    return control ? ControlRect(*control) : QRect();
}

void Screen::resetKeptImage()
{
    kept_.fill(ToQColor(form_.backColor));
    if (const QImage* background = form_.picture.image()) {
        QPainter painter(&kept_);
        painter.drawImage(0, 0, *background);
    }
}

void Screen::repaint(const QRect& area)
{
    // Areas reaching past the edge are cut to the screen, and one wholly outside adds no damage.
    const QRect clipped = area.intersected(screen_.rect());
    if (clipped.isEmpty()) return;
    {
        QPainter painter(&screen_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(clipped.topLeft(), kept_, clipped);
    }
    paintWindowlessControls(clipped);
    damage_ += clipped;
}

void Screen::paintWindowlessControls(const QRect& area)
{
    QPainter painter(&screen_);
    // A control that lies partly in the area is painted there alone, leaving the pixels around it
    // as they were.
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The form's control order is the painting order: later controls cover earlier ones.
    for (const Control* control : form_.controls()) {
        if (!control->visible()) continue;
        if (const auto* image = dynamic_cast<const ImageBox*>(control)) {
            if (const QImage* picture = image->picture().image())
                painter.drawImage(ControlRect(*image).topLeft(), *picture);
        } else if (const auto* label = dynamic_cast<const Label*>(control)) {
            const QRect rect = LabelRect(*label, ControlRect(*label));
            const int alignment = (label->alignment() == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft)
                | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
            painter.setFont(ToQFont(label->font()));
            painter.setPen(ToQColor(label->foreColor()));
            painter.drawText(rect, alignment, LabelText(*label));
        }
    }
}

void Screen::flushDeferredRepaints()
{
    if (deferred_.isEmpty()) return;
    const QRegion pending = deferred_;
    deferred_ = QRegion();
    for (const QRect& rect : pending) repaint(rect);
}

QRegion Screen::takeDamage()
{
    QRegion damage = damage_;
    damage_ = QRegion();
    return damage;
}

void Screen::cls()
{
    resetKeptImage();
    // The whole client area is repainted next, so areas still waiting would be painted twice.
    deferred_ = QRegion();
    repaint(screen_.rect());
}

void Screen::refresh()
{
    deferred_ = QRegion();
    repaint(screen_.rect());
}

void Screen::line(float x1, float y1, float x2, float y2, Color color, bool box)
{
    // Coordinates are rounded to the nearest pixel, halves away from zero: 2.5 becomes 3.
    const QPoint from(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    const QPoint to(static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2)));
    QPainter painter(&kept_);
    painter.setPen(ToQColor(color));
    // drawRect() with a one-pixel pen outlines one pixel more than the rectangle's width and
    // height. Corners (2,3) and (5,7) span 4 by 5 pixels, so 3 by 4 is passed and the outline ends
    // exactly on (5,7).
    if (box)
        painter.drawRect(QRect(from, to).normalized().adjusted(0, 0, -1, -1));
    else
        painter.drawLine(from, to);
    deferred_ += QRect(from, to).normalized();
}

void Screen::controlChanged(Control& control)
{
    // Windowless controls repaint where they were and where they are now; a
    // child window uncovers the form where it stood when it hides or moves.
    if (control.isChildWindow()) clip_.reset();
    // A control without an entry yields an empty rectangle, and then there is no old place to
    // repaint.
    const QRect previous = lastPainted_.value(&control);
    if (!previous.isEmpty()) deferred_ += previous;
    QRect now;
    if (control.visible()) {
        if (const auto* label = dynamic_cast<const Label*>(&control))
            now = LabelRect(*label, ControlRect(*label));
        else
            now = ControlRect(control);
    }
    // A child window's new place needs no repaint of the form, as the window covers it.
    if (!control.isChildWindow()) deferred_ += now;
    // Hidden or empty controls keep no entry, so their next change does not repaint a place they
    // have already left.
    if (now.isEmpty())
        lastPainted_.remove(&control);
    else
        lastPainted_[&control] = now;
}

}  // namespace forms
