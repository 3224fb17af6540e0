/*
 * Feeds arbitrary bytes through a read-only in-memory buffer to a QImageReader and has
 * ReadPictureClaim read from it. A PictureError counts as an ordinary refusal; an escaping
 * exception of another type or a crash ends the run.
 */
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstddef>
#include <cstdint>

#include "decoder/PictureReader.h"

namespace {

// The claim a picture file makes before anything is decoded.
void CheckClaim(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    try {
        decoder::ReadPictureClaim(reader, "fuzzed");
    } catch (const decoder::PictureError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckClaim(data, size);
    return 0;
}
