#include "platform/forms/Picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <optional>
#include <utility>

namespace forms {
namespace {

constexpr qreal kDoubledRatio = 2.0;

QImage ReadImage(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// The images after the first in a file holding several (an icon file).
QImage DoubledInFile(const QString& path, QSize single)
{
    QImageReader reader(path);
    while (reader.jumpToNextImage()) {
        const QImage next = reader.read();
        if (next.size() == single * 2) return next;
    }
    return QImage();
}

QString DoubledPath(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.completeBaseName() + QStringLiteral("@2x");
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.path() + QLatin1Char('/') + name + suffix;
}

}  // namespace

Picture::Picture(const QImage& image)
    : image_(image.isNull() ? nullptr : std::make_shared<const QImage>(image))
{
}

// Shared by copies; read at most once.
struct Picture::Doubled {
    std::function<QImage()> read;
    std::optional<QImage> image;  // null when it is not twice the first image's size
};

Picture::Picture(const QImage& image, const QImage& doubled) : Picture(image, [doubled] { return doubled; }) {}

Picture::Picture(const QImage& image, std::function<QImage()> readDoubled) : Picture(image)
{
    if (image_ && readDoubled) doubled_ = std::make_shared<Doubled>(Doubled{std::move(readDoubled), std::nullopt});
}

int Picture::width() const { return image_ ? image_->width() : 0; }

int Picture::height() const { return image_ ? image_->height() : 0; }

const QImage* Picture::imageAt(qreal ratio) const
{
    if (ratio <= 1.0 || !doubled_) return image_.get();
    if (!doubled_->image) {
        QImage doubled = doubled_->read();
        doubled_->read = nullptr;
        if (doubled.size() == image_->size() * 2) {
            doubled.setDevicePixelRatio(kDoubledRatio);
        } else {
            doubled = QImage();
        }
        doubled_->image = std::move(doubled);
    }
    return doubled_->image->isNull() ? image_.get() : &*doubled_->image;
}

Picture LoadPicture(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QImage image = ReadImage(file);
    if (image.isNull()) return Picture();
    const QString doubledFile = DoubledPath(file);
    if (QFileInfo::exists(doubledFile)) return Picture(image, [doubledFile] { return ReadImage(doubledFile); });
    return Picture(image, [file, single = image.size()] { return DoubledInFile(file, single); });
}

}  // namespace forms
