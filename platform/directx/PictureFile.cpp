#include "platform/directx/PictureFile.h"

#include <QImageReader>
#include <QString>

#include "platform/directx/DirectXError.h"
#include "platform/directx/ImageLimits.h"

namespace dx {
namespace {

bool WithinLimits(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
        && size.height() <= kMaxPictureSide
        && static_cast<std::int64_t>(size.width()) * size.height() <= kMaxPicturePixels;
}

QSize Upright(QSize size, QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

[[noreturn]] void Unreadable(const std::string& path, const QString& reason)
{
    throw DirectXError(path + ": cannot be read as a picture (" + reason.toStdString() + ")");
}

}  // namespace

Bitmap ReadPictureFile(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kDecodeAllocationLimitMb);
    // The size stored in the file comes before its orientation is applied,
    // and so does the size a reader decodes to.
    const QSize fileSize = reader.size();
    const QImageIOHandler::Transformations transformation = reader.transformation();
    if (fileSize.isValid()) {
        if (!WithinLimits(fileSize)) Unreadable(path, QStringLiteral("it claims too large a size"));
        if (StoredSize(fileSize) != fileSize) reader.setScaledSize(StoredSize(fileSize));
    }
    QImage image = reader.read();
    if (image.isNull()) Unreadable(path, reader.errorString());
    const QSize size = fileSize.isValid() ? Upright(fileSize, transformation) : image.size();
    if (!WithinLimits(size)) Unreadable(path, QStringLiteral("it is too large"));
    const QSize stored = StoredSize(size);
    if (image.size() != stored) image = image.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Bitmap(std::move(image), size);
}

}  // namespace dx
