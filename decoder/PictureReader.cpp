/*
 * Turns an open device into an upright 32-bit picture at its stored size. The size the file claims
 * is checked before decoding and lets the reader decode scaled down; when there is no claim, the
 * decoded image is measured and checked instead.
 */
#include "decoder/PictureReader.h"

#include <QIODevice>
#include <QImageReader>
#include <QString>

#include "decoder/Limits.h"

namespace decoder {
namespace {

// Qt's 270-degree rotation and the mirrored quarter turns contain the Rotate90 bit too, so this
// one test finds every case that swaps the sides.
QSize Upright(QSize size, QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

[[noreturn]] void Unreadable(const std::string& name, const QString& reason)
{
    throw PictureError(name + ": cannot be read as a picture (" + reason.toStdString() + ")");
}

}  // namespace

std::unique_ptr<QImageReader> OpenImageReader(QIODevice& device, const QByteArray& suffix)
{
    if (!suffix.isEmpty()) {
        auto named = std::make_unique<QImageReader>(&device, suffix);
        // With detection off, canRead() answers for the suffix's format alone; if it fails, the
        // device is rewound and the content decides.
        named->setAutoDetectImageFormat(false);
        if (named->canRead()) return named;
        device.seek(0);
    }
    auto reader = std::make_unique<QImageReader>(&device);
    reader->setDecideFormatFromContent(true);
    return reader;
}

PictureClaim ReadPictureClaim(QImageReader& reader, const std::string& name)
{
    // The size stored in the file comes before its orientation is applied,
    // and so does the size a reader decodes to.
    const QSize fileSize = reader.size();
    if (!fileSize.isValid()) return {};
    if (!WithinLimits(fileSize)) Unreadable(name, QStringLiteral("it claims too large a size"));
    // A 4000 x 3000 file with a quarter turn gives a size of 3000 x 4000 but a decode size of 560
    // x 420, because the reader scales before it turns.
    return {Upright(fileSize, reader.transformation()), StoredSize(fileSize)};
}

DecodedPicture ReadPicture(QIODevice& device, const QByteArray& suffix, const std::string& name)
{
    const std::unique_ptr<QImageReader> opened = OpenImageReader(device, suffix);
    QImageReader& reader = *opened;
    reader.setAutoTransform(true);
    const PictureClaim claim = ReadPictureClaim(reader, name);
    if (claim.decodeSize.isValid() && claim.decodeSize != reader.size()) reader.setScaledSize(claim.decodeSize);
    QImage image = reader.read();
    if (image.isNull()) Unreadable(name, reader.errorString());
    const QSize size = claim.size.isValid() ? claim.size : image.size();
    if (!WithinLimits(size)) Unreadable(name, QStringLiteral("it is too large"));
    const QSize stored = StoredSize(size);
    // Needed when the file claimed no size or the reader's result differs; the proportions are
    // already settled in `stored`, so fitting them again could miss it by a pixel.
    if (image.size() != stored) image = image.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The reply sends rows of four bytes a pixel, and its receiver assumes this format.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    return {std::move(image), size};
}

}  // namespace decoder
