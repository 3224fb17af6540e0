/*
 * Decodes a picture within this process and brings it to its stored size. ReadPicture offers the
 * device to ReduceLargeBmp first; when that declines, it opens an image reader, checks the claimed
 * size, asks for a reduced decode and scales whatever still differs. The resulting bitmap carries
 * both the stored pixels and the true size.
 */
#include "platform/directx/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <memory>
#include <optional>

#include "platform/directx/DirectXError.h"
#include "platform/directx/ImageLimits.h"
#include "platform/directx/LargeBmp.h"
#include "platform/forms/ImageReader.h"

namespace dx {
namespace {

// The product needs 64 bits: 65535 by 65535 passes both side checks, but its 4,294,836,225 pixels
// would overflow an int before the comparison with the cap.
bool WithinLimits(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
        && size.height() <= kMaxPictureSide
        && static_cast<std::int64_t>(size.width()) * size.height() <= kMaxPicturePixels;
}

QSize Upright(QSize size, QImageIOHandler::Transformations transformation)
{
    // Qt's 270-degree turn and its mirrored quarter turns contain the Rotate90 bit too, so this
    // one test finds every case that swaps the sides.
    return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

[[noreturn]] void Unreadable(const std::string& name, const QString& reason)
{
    throw DirectXError(name + ": cannot be read as a picture (" + reason.toStdString() + ")");
}

}  // namespace

PictureClaim ReadPictureClaim(QImageReader& reader, const std::string& name)
{
    // The size stored in the file comes before its orientation is applied,
    // and so does the size a reader decodes to.
    const QSize fileSize = reader.size();
    // An empty claim is no error: ReadPicture then decodes unscaled and checks the size of the
    // decoded image.
    if (!fileSize.isValid()) return {};
    if (!WithinLimits(fileSize)) Unreadable(name, QStringLiteral("it claims too large a size"));
    return {Upright(fileSize, reader.transformation()), StoredSize(fileSize)};
}

Bitmap ReadPicture(QIODevice& device, const QByteArray& formatHint, const std::string& name)
{
    if (std::optional<ReducedPicture> reduced = ReduceLargeBmp(device, name))
        return Bitmap(std::move(reduced->pixels), reduced->size);
    const std::unique_ptr<QImageReader> opened = forms::OpenImageReader(device, formatHint);
    QImageReader& reader = *opened;
    // With this set, read() returns the image already turned, so its size can be compared with the
    // upright stored size below.
    reader.setAutoTransform(true);
    // A setting of the whole process: the decoder reads nothing else.
    QImageReader::setAllocationLimit(kDecodeAllocationLimitMb);
    const PictureClaim claim = ReadPictureClaim(reader, name);
    if (claim.decodeSize.isValid() && claim.decodeSize != reader.size()) reader.setScaledSize(claim.decodeSize);
    QImage image = reader.read();
    if (image.isNull()) Unreadable(name, reader.errorString());
    const QSize size = claim.size.isValid() ? claim.size : image.size();
    if (!WithinLimits(size)) Unreadable(name, QStringLiteral("it is too large"));
    const QSize stored = StoredSize(size);
    // Needed when the header gave no size, or when the decode came back at another size than the
    // stored one.
    if (image.size() != stored) image = image.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Bitmap(std::move(image), size);
}

Bitmap ReadPictureFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) Unreadable(path, file.errorString());
    return ReadPicture(file, QFileInfo(file.fileName()).suffix().toLower().toLatin1(), path);
}

}  // namespace dx
