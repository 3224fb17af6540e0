#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace forms {

// The client area composed in software, in three layers: the kept image (the
// background and what the form draws on itself), the screen (what the player
// sees: the kept image with the windowless controls painted over it), and
// whatever the blitter paints straight onto the screen, which the next
// repaint of that area wipes.
class Screen final : public FormSurface, public ControlObserver {
public:
    explicit Screen(Form& form);
    ~Screen() override;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // What the player sees; the blitter paints here, in client coordinates.
    QImage& image() { return screen_; }
    const QImage& image() const { return screen_; }
    const QImage& keptImage() const { return kept_; }

    // Where the blitter may paint: the client area minus the visible child windows.
    QRegion clipRegion() const;
    // The rectangle of a window in the screen's coordinates, hidden or not.
    QRect windowRect(WindowHandle handle) const;

    // Copies the kept image to the screen in `area` and paints the windowless controls there.
    void repaint(const QRect& area);
    // Repaints what changed windowless controls left to repaint; event processing calls this.
    void flushDeferredRepaints();
    // Pixels of the screen changed since the view last presented it.
    void markDamaged(const QRect& area) { damage_ += area; }
    QRegion takeDamage();

    void cls() override;
    void refresh() override;
    void line(float x1, float y1, float x2, float y2, Color color, bool box) override;
    void controlChanged(Control& control) override;

private:
    void resetKeptImage();
    void paintWindowlessControls(const QRect& area);

    Form& form_;
    QImage kept_;
    QImage screen_;
    QRegion deferred_;
    // The blitter asks for the clip on every blit; it changes only with the child windows.
    mutable std::optional<QRegion> clip_;
    QRegion damage_;
    QHash<const Control*, QRect> lastPainted_;
};

}  // namespace forms
