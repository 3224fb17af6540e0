/*
 * Composes a form's client area into one image of device pixels and keeps account of what changed
 * in it. Lines and control changes only add logical rectangles to the deferred region, which
 * flushDeferredRepaints later paints; cls and refresh repaint everything at once. Each repaint
 * draws the kept layer, then the windowless controls over it, inside the given area, and adds that
 * area to the damage that takeDamage hands over and empties.
 */
#include "platform/forms/qt/Screen.h"

#include <QPainter>
#include <cmath>

#include "platform/forms/ImageBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/qt/Colors.h"
#include "platform/forms/qt/ControlRect.h"
#include "platform/forms/qt/DevicePixels.h"
#include "platform/forms/qt/Fonts.h"
#include "platform/forms/qt/LabelLayout.h"

namespace forms {
namespace {

// 96 dots per inch, so point sizes come out as on the screen.
constexpr int kDotsPerMeter = 3780;

// The pixels start out undefined, so whoever makes an image must paint all of it before it is
// shown.
QImage BlankImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
QPoint RoundedPoint(float x, float y)
{
    return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace

// `form_` must stay declared before `screen_`, whose initialiser calls logicalSize() and so reads
// the form.
Screen::Screen(Form& form)
    : form_(form), screen_(BlankImage(logicalSize()))
{
    for (Control* control : form_.controls()) {
        control->addObserver(this);
        // A child window's starting place is noted here, so that its first hide or move can
        // uncover the form beneath it.
        if (control->isChildWindow() && control->visible()) lastPainted_[control] = ControlRect(*control);
    }
    form_.setSurface(this);
    repaint(QRect(QPoint(0, 0), logicalSize()));
}

// The form and its controls hold pointers to this object, so the form must still exist here to let
// go of them.
Screen::~Screen()
{
    form_.setSurface(nullptr);
    for (Control* control : form_.controls()) control->removeObserver(this);
}

QSize Screen::logicalSize() const { return QSize(form_.scaleWidth(), form_.scaleHeight()); }

void Screen::setDevicePixelRatio(qreal ratio)
{
    // Written as a negation so that NaN is refused too. An unchanged ratio returns early and
    // leaves the blitter's pixels on the screen.
    if (!(ratio > 0) || !std::isfinite(ratio) || ratio == scale_.ratio()) return;
    scale_ = DeviceScale(ratio);
    screen_ = BlankImage(scale_.toDevice(logicalSize()));
    // The cached clip and the damage are in device pixels of the old ratio and mean nothing at the
    // new one. The deferred areas are covered by the full repaint, which marks the whole new image
    // as damaged.
    clip_.reset();
    deferred_ = QRegion();
    damage_ = QRegion();
    repaint(QRect(QPoint(0, 0), logicalSize()));
}

QRegion Screen::clipRegion() const
{
    if (clip_) return *clip_;
    QRegion region(screen_.rect());
    for (const Control* control : form_.controls()) {
        if (control->isChildWindow() && control->visible()) region -= toDevice(ControlRect(*control));
    }
    clip_ = region;
    return region;
}

QRect Screen::windowRect(WindowHandle handle) const
{
    if (handle == form_.hWnd()) return QRect(QPoint(0, 0), logicalSize());
    const Control* control = form_.findWindow(handle);
    return control ? ControlRect(*control) : QRect();
}

QImage Screen::keptImage() const
{
    QImage kept = BlankImage(screen_.size());
    paintKeptLayer(kept, kept.rect());
    return kept;
}

// The order matters: the colour lies under the picture, and the lines go over both in the order
// they were drawn, so a later line covers an earlier one.
void Screen::paintKeptLayer(QImage& image, const QRect& deviceArea) const
{
    FillArea(image, deviceArea, ToQColor(form_.backColor));
    if (!form_.picture.isNull()) {
        QPainter painter(&image);
        painter.setClipRect(deviceArea);
        DrawPicture(painter, fitted_, form_.picture, scale_.ratio(),
                    toDevice(QRect(0, 0, form_.picture.width(), form_.picture.height())));
    }
    for (const KeptLine& line : keptLines_) drawKeptLine(image, deviceArea, line);
}

void Screen::drawKeptLine(QImage& image, const QRect& deviceArea, const KeptLine& line) const
{
    const QColor colour = ToQColor(line.color);
    if (line.box) {
        // One logical pixel wide at any ratio, with no blending at its edges.
        for (const QRect& side : BoxSides(QRect(line.from, line.to).normalized()))
            FillArea(image, toDevice(side).intersected(deviceArea), colour);
        return;
    }
    QPainter painter(&image);
    // The clip is set before the scale because QPainter reads it in the coordinates of the moment,
    // and `deviceArea` is already in device pixels.
    painter.setClipRect(deviceArea);
    painter.scale(scale_.ratio(), scale_.ratio());
    painter.setPen(colour);
    painter.drawLine(line.from, line.to);
}

void Screen::repaint(const QRect& area)
{
    const QRect device = toDevice(area).intersected(screen_.rect());
    if (device.isEmpty()) return;
    paintKeptLayer(screen_, device);
    paintWindowlessControls(device);
    damage_ += device;
}

void Screen::paintWindowlessControls(const QRect& deviceArea)
{
    const QTransform logical = QTransform::fromScale(scale_.ratio(), scale_.ratio());
    QPainter painter(&screen_);
    painter.setClipRect(deviceArea);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Controls are painted in the form's order, so a later one covers an earlier one where they
    // overlap.
    for (const Control* control : form_.controls()) {
        if (!control->visible()) continue;
        if (const auto* image = dynamic_cast<const ImageBox*>(control)) {
            // The picture's own size counts, not the control's, so a picture is not stretched to
            // its control. Its rectangle is mapped to device pixels here, hence the reset
            // transform; labels are drawn in logical pixels and need the scaling one.
            const QRect rect(ControlRect(*image).topLeft(), QSize(image->picture().width(), image->picture().height()));
            painter.resetTransform();
            DrawPicture(painter, fitted_, image->picture(), scale_.ratio(), toDevice(rect));
        } else if (const auto* label = dynamic_cast<const Label*>(control)) {
            painter.setTransform(logical);
            painter.setFont(ToQFont(label->font()));
            painter.setPen(ToQColor(label->foreColor()));
            painter.drawText(LabelRect(*label, ControlRect(*label)), LabelAlignment(*label), LabelText(*label));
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

// Forgets the form's lines for good; the background colour and picture stay. The full repaint also
// covers whatever was deferred.
void Screen::cls()
{
    keptLines_.clear();
    deferred_ = QRegion();
    repaint(QRect(QPoint(0, 0), logicalSize()));
}

void Screen::refresh()
{
    deferred_ = QRegion();
    repaint(QRect(QPoint(0, 0), logicalSize()));
}

// Nothing is drawn yet. The line is kept until cls, so every later repaint of its area can draw it
// again.
void Screen::line(float x1, float y1, float x2, float y2, Color color, bool box)
{
    const KeptLine line{RoundedPoint(x1, y1), RoundedPoint(x2, y2), color, box};
    keptLines_.push_back(line);
    deferred_ += QRect(line.from, line.to).normalized();
}

// Only notes what to repaint. A windowless control defers its old and new places; a child window
// defers just the old one, since it covers the new one itself. Moved from x 0 to x 50, it defers
// only the rectangle at 0.
void Screen::controlChanged(Control& control)
{
    // Windowless controls repaint where they were and where they are now; a
    // child window uncovers the form where it stood when it hides or moves.
    if (control.isChildWindow()) clip_.reset();
    const QRect previous = lastPainted_.value(&control);
    if (!previous.isEmpty()) deferred_ += previous;
    QRect now;
    if (control.visible()) {
        // A label's text may take another area than its control's rectangle, so the area it is
        // painted in is the one remembered.
        if (const auto* label = dynamic_cast<const Label*>(&control))
            now = LabelRect(*label, ControlRect(*label));
        else
            now = ControlRect(control);
    }
    if (!control.isChildWindow()) deferred_ += now;
    if (now.isEmpty())
        lastPainted_.remove(&control);
    else
        lastPainted_[&control] = now;
}

}  // namespace forms
