#pragma once

#include <memory>

namespace forms {

// The toolkit's images behind a picture; only the Qt side of the forms knows them.
struct PictureImages;

// A picture held by a control: a background, a logo, a pointer icon. Copies
// share one set of images. A null picture shows nothing. The picture's size
// is that of its first image, whatever else the toolkit keeps for display.
class Picture {
public:
    Picture() = default;
    Picture(std::shared_ptr<PictureImages> images, int width, int height)
        : images_(std::move(images)), width_(images_ ? width : 0), height_(images_ ? height : 0)
    {
    }

    bool isNull() const { return images_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    PictureImages* images() const { return images_.get(); }

private:
    std::shared_ptr<PictureImages> images_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace forms
