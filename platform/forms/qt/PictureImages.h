#pragma once

#include <QImage>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/Picture.h"

namespace forms {

// The images behind a picture. Artwork may come with a second image drawn at
// twice the size, for displays at a higher pixel ratio; it is read only when
// first shown, so a display at ratio 1 never holds it.
struct PictureImages {
    QImage image;
    std::function<QImage()> readDoubled;  // cleared once read
    std::optional<QImage> doubled;        // null when it is not twice the first image's size
};

Picture MakePicture(const QImage& image);
// `doubled` must be twice `image`'s size; anything else is left out.
Picture MakePicture(const QImage& image, const QImage& doubled);
Picture MakePicture(const QImage& image, std::function<QImage()> readDoubled);

// The picture's first image; null for a null picture.
const QImage* ImageOf(const Picture& picture);
// The image to show at a device pixel ratio: the doubled one above 1,
// when there is one (its device pixel ratio set to 2), else the first.
const QImage* ImageOf(const Picture& picture, qreal ratio);

// Loads a picture or icon file (or a ":/" resource); a null picture when it
// cannot be read. The doubled image is "name@2x.ext" beside the file, or, in
// an icon file, an image twice the size of its first. Images with no
// transparency are kept in 24 bits a pixel (CompactImage).
Picture LoadPicture(const std::string& path);

// `image` in 24 bits a pixel when it is 32-bit RGB with no transparency, else
// as it is: a quarter less memory for the same colours. Qt draws such an image
// unscaled exactly as its 32-bit original, but samples it differently when it
// scales it, so whatever scales one works on ScalableImage(image).
QImage CompactImage(const QImage& image);

// `image` in the 32-bit form Qt samples the same as the original a compact image was made from.
QImage ScalableImage(const QImage& image);

}  // namespace forms
