#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/qt/DeviceScale.h"
#include "platform/forms/qt/FittedPictures.h"

namespace forms {

// The client area composed in software, in three layers: the kept layer (the
// background and the lines the form draws on itself), the screen (what the
// player sees: the kept layer with the windowless controls painted over it),
// and whatever the blitter paints straight onto the screen, which the next
// repaint of that area wipes. The kept layer is no image of its own: a repaint
// draws it afresh into the screen, which saves a screen-sized image.
//
// Everything above the screen speaks the design's logical pixels; the screen
// holds device pixels, at the display's pixel ratio.
class Screen final : public FormSurface, public ControlObserver {
public:
    explicit Screen(Form& form);
    ~Screen() override;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // What the player sees, in device pixels; the blitter paints here.
    QImage& image() { return screen_; }
    const QImage& image() const { return screen_; }
    // The kept layer alone, drawn afresh.
    QImage keptImage() const;
    // The client area's size in logical pixels, at any ratio.
    QSize logicalSize() const;

    qreal devicePixelRatio() const { return scale_.ratio(); }
    // Redraws the screen at a new ratio; the blitter's
    // pixels are gone until its next pass.
    void setDevicePixelRatio(qreal ratio);
    // The device pixels of a logical rectangle of the client area: the one
    // mapping for everything drawn onto the screen.
    QRect toDevice(const QRect& logical) const { return scale_.toDevice(logical); }
    const DeviceScale& scale() const { return scale_; }

    // Where the blitter may paint, in device pixels: the client area minus the visible child windows.
    QRegion clipRegion() const;
    // The rectangle of a window in logical pixels, hidden or not.
    QRect windowRect(WindowHandle handle) const;

    // Draws the kept layer onto the screen in the logical `area` and paints the windowless controls there.
    void repaint(const QRect& area);
    // Repaints what changed windowless controls left to repaint; event processing calls this.
    void flushDeferredRepaints();
    // Device pixels of the screen changed since the view last presented it.
    void markDamaged(const QRect& device) { damage_ += device; }
    QRegion takeDamage();

    void cls() override;
    void refresh() override;
    void line(float x1, float y1, float x2, float y2, Color color, bool box) override;
    void controlChanged(Control& control) override;

private:
    // A line the form drew on itself, kept to be drawn again at another ratio.
    struct KeptLine {
        QPoint from;
        QPoint to;
        Color color;
        bool box;
    };

    // The background colour, the background picture and the lines, inside `deviceArea` only.
    void paintKeptLayer(QImage& image, const QRect& deviceArea) const;
    void drawKeptLine(QImage& image, const QRect& deviceArea, const KeptLine& line) const;
    void paintWindowlessControls(const QRect& deviceArea);

    Form& form_;
    DeviceScale scale_;
    QImage screen_;
    std::vector<KeptLine> keptLines_;
    // A cache of resampled pictures, filled as the kept layer is drawn.
    mutable FittedPictures fitted_;
    QRegion deferred_;
    // The blitter asks for the clip on every blit; it changes only with the child windows.
    mutable std::optional<QRegion> clip_;
    QRegion damage_;
    QHash<const Control*, QRect> lastPainted_;
};

}  // namespace forms
