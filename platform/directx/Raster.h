#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace dx {

// `area` of `pixels`, which stand for an image of `size` pixels, stretched
// smoothly onto `to`: averaged over the covered pixels when shrinking,
// interpolated when enlarging. Reads nothing outside `area`. The result is
// 32-bit RGB, as the screen is, whatever the format of `pixels`.
QImage StretchArea(const QImage& pixels, QSize size, const QRect& area, QSize to);

// Copies `image` into `target` with its top-left corner at `at`, only where
// `clip` allows and within `target`, in the target's format (32- or 24-bit
// RGB). Returns the bounding rectangle of the pixels that changed.
QRect CopyInto(QImage& target, const QImage& image, QPoint at, const QRegion& clip);

}  // namespace dx
