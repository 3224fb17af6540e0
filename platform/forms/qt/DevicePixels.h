#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <array>

#include "platform/forms/qt/FittedPictures.h"
#include "platform/forms/qt/PictureImages.h"

class QPainter;

namespace forms {

// The four one-pixel sides of `box`, along its outermost pixels.
std::array<QRect, 4> BoxSides(const QRect& box);

// Fills `area` of `image` with `colour`, cut to the image.
void FillArea(QImage& image, const QRect& area, const QColor& colour);

// Draws `picture` filling `deviceRect` of the painter's (untransformed)
// device: its own pixels when they fit exactly, else its best image for
// `ratio` resampled smoothly to the device size.
void DrawPicture(QPainter& painter, FittedPictures& fitted, const Picture& picture, qreal ratio,
                 const QRect& deviceRect);

}  // namespace forms
