/*
 * Makes an image reader for a device, trying the named format before detection by content; the
 * device must outlive the reader.
 */
#include "platform/forms/ImageReader.h"

#include <QIODevice>
#include <QImageReader>

namespace forms {

std::unique_ptr<QImageReader> OpenImageReader(QIODevice& device, const QByteArray& suffix)
{
    if (!suffix.isEmpty()) {
        auto named = std::make_unique<QImageReader>(&device, suffix);
        named->setAutoDetectImageFormat(false);
        if (named->canRead()) return named;
        // The failed check may have moved the position, and the second reader must see the content
        // from its start.
        device.seek(0);
    }
    auto reader = std::make_unique<QImageReader>(&device);
    reader->setDecideFormatFromContent(true);
    return reader;
}

}  // namespace forms
