#include "platform/forms/Picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>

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

Picture::Picture(const QImage& image, const QImage& doubled) : Picture(image)
{
    if (!image_ || doubled.size() != image.size() * 2) return;
    QImage marked = doubled;
    marked.setDevicePixelRatio(kDoubledRatio);
    doubled_ = std::make_shared<const QImage>(std::move(marked));
}

int Picture::width() const { return image_ ? image_->width() : 0; }

int Picture::height() const { return image_ ? image_->height() : 0; }

const QImage* Picture::imageAt(qreal ratio) const
{
    return ratio > 1.0 && doubled_ ? doubled_.get() : image_.get();
}

Picture LoadPicture(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QImage image = ReadImage(file);
    if (image.isNull()) return Picture();
    const QString doubledFile = DoubledPath(file);
    const QImage doubled = QFileInfo::exists(doubledFile) ? ReadImage(doubledFile) : DoubledInFile(file, image.size());
    return Picture(image, doubled);
}

}  // namespace forms
