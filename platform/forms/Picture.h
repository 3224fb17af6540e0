#pragma once

#include <memory>
#include <string>

class QImage;

namespace forms {

// A picture held by a control: a background, a logo, a pointer icon. Copies
// share one image. A null picture shows nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(const QImage& image);

    bool isNull() const { return image_ == nullptr; }
    int width() const;
    int height() const;
    // Only the Qt side of the toolkit looks inside.
    const QImage* image() const { return image_.get(); }

private:
    std::shared_ptr<const QImage> image_;
};

// Loads a picture or icon file (or a ":/" resource); a null picture when it cannot be read.
Picture LoadPicture(const std::string& path);

}  // namespace forms
