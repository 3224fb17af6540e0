#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

class QImage;

namespace forms {

// A picture held by a control: a background, a logo, a pointer icon. Copies
// share one image. A null picture shows nothing. Artwork may come with a
// second image drawn at twice the size, for displays at a higher pixel ratio;
// the picture's size is always that of its first image.
class Picture {
public:
    Picture() = default;
    explicit Picture(const QImage& image);
    // `doubled` must be twice `image`'s size; anything else is left out.
    Picture(const QImage& image, const QImage& doubled);
    // The doubled image is read only when first shown, so a display at ratio
    // 1 never holds it.
    Picture(const QImage& image, std::function<QImage()> readDoubled);

    bool isNull() const { return image_ == nullptr; }
    int width() const;
    int height() const;
    // Only the Qt side of the toolkit looks inside.
    const QImage* image() const { return image_.get(); }
    // The image to show at a device pixel ratio: the doubled one above 1,
    // when there is one (its device pixel ratio set to 2), else the first.
    const QImage* imageAt(qreal ratio) const;

private:
    struct Doubled;

    std::shared_ptr<const QImage> image_;
    std::shared_ptr<Doubled> doubled_;
};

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
