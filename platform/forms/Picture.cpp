#include "platform/forms/Picture.h"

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
#include "platform/system/PlainFile.h"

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
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<QImageReader> opened = decoder::OpenImageReader(buffer, QFileInfo(path).suffix().toLower().toLatin1());
    QImageReader& reader = *opened;
    reader.setAutoTransform(true);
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
    const QImage image = CompactImage(ReadImage(file));
    if (image.isNull()) return Picture();
    const QString doubledFile = DoubledPath(file);
    if (QFileInfo::exists(doubledFile))
        return Picture(image, [doubledFile] { return CompactImage(ReadImage(doubledFile)); });
    return Picture(image, [file, single = image.size()] { return CompactImage(DoubledInFile(file, single)); });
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
