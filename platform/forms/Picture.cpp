#include "platform/forms/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "platform/system/PlainFile.h"

namespace forms {
namespace {

// Far beyond any icon or design picture; a larger file is not read at all.
constexpr std::size_t kMaxPictureFileBytes = 8 * 1024 * 1024;
constexpr int kMaxPictureAllocationMb = 64;

QImage Decode(QImageReader& reader)
{
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kMaxPictureAllocationMb);
    return reader.read();
}

}  // namespace

Picture::Picture(const QImage& image)
    : image_(image.isNull() ? nullptr : std::make_shared<const QImage>(image))
{
}

int Picture::width() const { return image_ ? image_->width() : 0; }

int Picture::height() const { return image_ ? image_->height() : 0; }

Picture LoadPicture(const std::string& path)
{
    if (path.starts_with(":/")) {
        QImageReader reader(QString::fromStdString(path));
        return Picture(Decode(reader));
    }
    // A file in the data folder is read only when it is a plain file: a FIFO
    // in a cursor's place must not stop the game.
    const auto bytes = sys::ReadPlainFile(path, kMaxPictureFileBytes);
    if (!bytes) return Picture();
    QByteArray data(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Picture(Decode(reader));
}

}  // namespace forms
