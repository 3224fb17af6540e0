/*
 * Turns picture files and ":/" resources into Picture values, and picks which of a picture's two
 * images to draw at a given pixel ratio. Loading decodes the first image at once and leaves behind
 * a function that can read the doubled one. The first ImageOf call with a ratio above 1 runs that
 * function and keeps the outcome in the picture's PictureImages, so later calls read nothing.
 */
#include "platform/forms/qt/PictureImages.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "decoder/PictureReader.h"
#include "infrastructure/system/PlainFile.h"

namespace forms {
namespace {

constexpr qreal kDoubledRatio = 2.0;

// Far beyond any icon or design picture; a larger file is not read at all.
constexpr std::size_t kMaxPictureFileBytes = 8 * 1024 * 1024;

// A resource as it is; a file only when it is a plain file, since a FIFO in
// a cursor's place must not stop the game.
std::optional<QByteArray> FileBytes(const QString& path)
{
    if (path.startsWith(QStringLiteral(":/"))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
        return resource.readAll();
    }
    const auto bytes = sys::ReadPlainFile(path.toStdString(), kMaxPictureFileBytes);
    if (!bytes) return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

// The first image of the file, and the first later one `accept` takes.
template <typename Accept>
QImage ReadImage(const QString& path, Accept accept)
{
    std::optional<QByteArray> bytes = FileBytes(path);
    if (!bytes) return QImage();
    // The reader reads through `buffer`, which points into `bytes`, so both are declared before it
    // and outlive it.
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<QImageReader> opened = decoder::OpenImageReader(buffer, QFileInfo(path).suffix().toLower().toLatin1());
    QImageReader& reader = *opened;
    reader.setAutoTransform(true);
    // A null image ends the loop, whether decoding failed or no image is left, so images after a
    // damaged one are not looked at.
    for (QImage image = reader.read(); !image.isNull(); image = reader.jumpToNextImage() ? reader.read() : QImage())
        if (accept(image)) return image;
    return QImage();
}

QImage ReadImage(const QString& path)
{
    return ReadImage(path, [](const QImage&) { return true; });
}

// The images after the first in a file holding several (an icon file).
QImage DoubledInFile(const QString& path, QSize single)
{
    // Reads the file again from its start. After a first image of 32 by 32, only one of exactly 64
    // by 64 is taken; the first cannot match itself.
    return ReadImage(path, [single](const QImage& image) { return image.size() == single * 2; });
}

QString DoubledPath(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.completeBaseName() + QStringLiteral("@2x");
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.path() + QLatin1Char('/') + name + suffix;
}

}  // namespace

Picture MakePicture(const QImage& image)
{
    return MakePicture(image, std::function<QImage()>());
}

Picture MakePicture(const QImage& image, const QImage& doubled)
{
    return MakePicture(image, [doubled] { return doubled; });
}

Picture MakePicture(const QImage& image, std::function<QImage()> readDoubled)
{
    if (image.isNull()) return Picture();
    auto images = std::make_shared<PictureImages>(PictureImages{image, std::move(readDoubled), std::nullopt});
    return Picture(std::move(images), image.width(), image.height());
}

const QImage* ImageOf(const Picture& picture)
{
    return picture.isNull() ? nullptr : &picture.images()->image;
}

const QImage* ImageOf(const Picture& picture, qreal ratio)
{
    PictureImages* images = picture.images();
    if (!images) return nullptr;
    if (ratio <= 1.0) return &images->image;
    // An empty optional means the doubled image was not asked for yet; a null image inside it
    // means it was, and none fitted. That keeps a failed read from being repeated at each paint.
    if (!images->doubled) {
        QImage doubled = images->readDoubled ? images->readDoubled() : QImage();
        images->readDoubled = nullptr;
        // A first image of 20 by 30 accepts only 40 by 60. A failed read has an empty size and
        // ends in the other branch.
        if (doubled.size() == images->image.size() * 2) {
            doubled.setDevicePixelRatio(kDoubledRatio);
        } else {
            doubled = QImage();
        }
        images->doubled = std::move(doubled);
    }
    return images->doubled->isNull() ? &images->image : &*images->doubled;
}

Picture LoadPicture(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QImage image = CompactImage(ReadImage(file));
    if (image.isNull()) return Picture();
    const QString doubledFile = DoubledPath(file);
    // A file beside the picture takes precedence: if it exists but has the wrong size, the images
    // inside the picture's own file are not tried.
    if (QFileInfo::exists(doubledFile))
        return MakePicture(image, [doubledFile] { return CompactImage(ReadImage(doubledFile)); });
    return MakePicture(image, [file, single = image.size()] { return CompactImage(DoubledInFile(file, single)); });
}

QImage CompactImage(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image.convertToFormat(QImage::Format_RGB888) : image;
}

QImage ScalableImage(const QImage& image)
{
    return image.format() == QImage::Format_RGB888 ? image.convertToFormat(QImage::Format_RGB32) : image;
}

}  // namespace forms
