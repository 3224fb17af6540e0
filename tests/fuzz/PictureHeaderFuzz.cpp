#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/directx/DecoderReply.h"
#include "platform/directx/DirectXError.h"
#include "platform/directx/PictureFile.h"
#include "platform/directx/SmallBmp.h"
#include "platform/system/PlainFile.h"

namespace {

// The claim a picture file makes before anything is decoded.
void CheckClaim(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    try {
        dx::ReadPictureClaim(reader, "fuzzed");
    } catch (const dx::DirectXError&) {
    }
}

// The same bytes as what a decoder hands back: the game takes in only what
// it has checked, and never more than one stored picture.
void ReceiveAsReply(const std::uint8_t* data, std::size_t size)
{
    dx::DecoderReply reply;
    std::size_t at = 0;
    while (at < size && reply.progress() == dx::DecoderReply::Progress::NeedMore) {
        const std::span<std::byte> space = reply.space();
        const std::size_t count = std::min(space.size(), size - at);
        std::memcpy(space.data(), data + at, count);
        at += count;
        reply.received(count);
    }
    reply.bitmap();
}

// The same bytes as a file the game reads itself when it is a small plain
// bitmap: read or left to the decoder, never more than one stored picture.
void ReadAsSmallBitmap(const std::uint8_t* data, std::size_t size)
{
    const sys::FileDescriptor file(::memfd_create("fuzzed", MFD_CLOEXEC));
    if (!file.valid() || ::write(file.get(), data, size) != static_cast<ssize_t>(size)) return;
    dx::ReadSmallBmp(file.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckClaim(data, size);
    ReceiveAsReply(data, size);
    ReadAsSmallBitmap(data, size);
    return 0;
}
