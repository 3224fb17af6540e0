/*
 * Carries a decoded picture or a refusal through a pipe as a fixed header followed by a payload.
 * The reading side first fills its header, checks it once it is whole, then fills a buffer sized
 * from it. Its caller alternates space() and received() until the progress is no longer NeedMore,
 * and only then asks for the picture or the reason.
 */
#include "decoder/DecoderReply.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include "decoder/Limits.h"

namespace decoder {
namespace {

// A pipe may take only part of the bytes, so the rest is offered again; a call interrupted by a
// signal is repeated, and other failures end the reply.
bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Gives the pages of `size` bytes at `data` their memory in one call rather
// than one fault at a time while the reply streams in: on a virtual machine
// the faults of a stored picture cost several milliseconds. A system that
// cannot does it fault by fault.
void PopulatePages(void* data, std::size_t size)
{
    // Only whole pages inside the buffer qualify, so the start is rounded up and the end down:
    // with 4096-byte pages, 10000 bytes at address 5000 give 8192 to 12288, one page.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

}  // namespace

bool WriteDecodedPicture(int fd, const DecodedPicture& picture)
{
    const QImage& pixels = picture.pixels;
    const DecoderReplyHeader header{kDecoderReplyMagic, 0, picture.size.width(), picture.size.height(),
                                    pixels.width(), pixels.height(), 0};
    if (!WriteAll(fd, &header, sizeof header)) return false;
    // 32-bit rows have no padding: the pixels go in one piece.
    return WriteAll(fd, pixels.constBits(), static_cast<std::size_t>(pixels.sizeInBytes()));
}

bool WriteRefusal(int fd, const std::string& reason)
{
    // Cut here because acceptHeader() takes a longer reason for a malformed reply; the header
    // carries the length after the cut.
    const std::string said = reason.substr(0, kMaxRefusalLength);
    const DecoderReplyHeader header{kDecoderReplyMagic, 1, 0, 0, 0, 0, static_cast<std::int32_t>(said.size())};
    return WriteAll(fd, &header, sizeof header) && WriteAll(fd, said.data(), said.size());
}

std::span<std::byte> DecoderReply::space()
{
    if (progress_ != Progress::NeedMore) return {};
    if (headerBytes_ < sizeof header_)
        return {reinterpret_cast<std::byte*>(&header_) + headerBytes_, sizeof header_ - headerBytes_};
    std::byte* payload = refused() ? reinterpret_cast<std::byte*>(reason_.data())
                                   : reinterpret_cast<std::byte*>(pixels_.bits());
    return {payload + payloadReceived_, payloadBytes_ - payloadReceived_};
}

// `count` must not exceed the size of the last space(): both ends are found by equality, so a
// larger count would step past them and never complete.
DecoderReply::Progress DecoderReply::received(std::size_t count)
{
    if (progress_ != Progress::NeedMore) return progress_;
    if (headerBytes_ < sizeof header_) {
        headerBytes_ += count;
        if (headerBytes_ == sizeof header_) progress_ = acceptHeader();
        return progress_;
    }
    payloadReceived_ += count;
    if (payloadReceived_ == payloadBytes_) progress_ = Progress::Complete;
    return progress_;
}

DecoderReply::Progress DecoderReply::acceptHeader()
{
    if (header_.magic != kDecoderReplyMagic) return Progress::Malformed;
    if (header_.refused != 0) {
        // The sign is checked before the cast, which would turn -1 into an enormous length.
        if (header_.reasonLength < 0 || header_.reasonLength > kMaxRefusalLength) return Progress::Malformed;
        reason_.assign(static_cast<std::size_t>(header_.reasonLength), '\0');
        payloadBytes_ = reason_.size();
    } else {
        // The decoder must have stored the picture exactly as the game would.
        if (!WithinLimits(QSize(header_.width, header_.height))) return Progress::Malformed;
        const QSize stored(header_.storedWidth, header_.storedHeight);
        // A 4000 x 3000 picture must come as 560 x 420, which is 940800 bytes; another stored size
        // is turned away before memory is allocated for it.
        if (stored != StoredSize(QSize(header_.width, header_.height))) return Progress::Malformed;
        pixels_ = QImage(stored, QImage::Format_RGB32);
        if (pixels_.isNull() || pixels_.bytesPerLine() != stored.width() * 4) return Progress::Malformed;
        payloadBytes_ = static_cast<std::size_t>(pixels_.sizeInBytes());
        PopulatePages(pixels_.bits(), payloadBytes_);
    }
    // An empty reason is complete with its header: waiting on would offer an empty space(), and a
    // read of zero bytes looks like a closed pipe.
    return payloadBytes_ == 0 ? Progress::Complete : Progress::NeedMore;
}

DecodedPicture DecoderReply::picture() const
{
    if (progress_ != Progress::Complete || refused()) return {};
    return {pixels_, QSize(header_.width, header_.height)};
}

}  // namespace decoder
