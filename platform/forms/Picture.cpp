#include "platform/forms/Picture.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace forms {

Picture::Picture(const QImage& image)
    : image_(image.isNull() ? nullptr : std::make_shared<const QImage>(image))
{
}

int Picture::width() const { return image_ ? image_->width() : 0; }

int Picture::height() const { return image_ ? image_->height() : 0; }

Picture LoadPicture(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    return Picture(reader.read());
}

}  // namespace forms
