#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

namespace forms {

// How the client area's logical pixels (the design's coordinates) land on
// the display's device pixels. Each edge is mapped on its own, so rectangles
// that meet in logical pixels meet in device pixels too, at any ratio.
class DeviceScale {
public:
    explicit DeviceScale(qreal ratio = 1.0) : ratio_(ratio) {}

    qreal ratio() const { return ratio_; }
    bool isIdentity() const { return ratio_ == 1.0; }

    // The device pixel where a logical edge or corner lands.
    int toDevice(double logical) const;
    QRect toDevice(const QRect& logical) const;
    QRegion toDevice(const QRegion& logical) const;
    // The device size of a logical area that starts at the origin.
    QSize toDevice(QSize logical) const;
    // The smallest logical rectangle covering `device`.
    QRect toLogical(const QRect& device) const;
    QRegion toLogical(const QRegion& device) const;

private:
    qreal ratio_;
};

}  // namespace forms
