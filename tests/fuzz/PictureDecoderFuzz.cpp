// The picture decoder's own reading code, fed the same bytes three ways: as
// the request the game hands it, as the reply the game takes back, and as
// the picture file it decodes.
#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include "decoder/DecoderReply.h"
#include "decoder/DecoderRequest.h"
#include "decoder/PictureReader.h"
#include "infrastructure/system/PlainFile.h"

namespace {

struct SocketPair {
    SocketPair()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
        game = sys::FileDescriptor(ends[0]);
        decoderEnd = sys::FileDescriptor(ends[1]);
    }
    sys::FileDescriptor game;
    sys::FileDescriptor decoderEnd;
};

// Sent raw, with no file beside them, the bytes are no request; sent as a
// suffix beside a file, the file arrives with the suffix up to its first
// zero byte and kMaxSuffixLength.
void ReceiveAsRequest(const std::uint8_t* data, std::size_t size)
{
    const SocketPair raw;
    const std::size_t sent = std::min<std::size_t>(size, 4096);
    if (raw.game.valid() && ::send(raw.game.get(), data, sent, MSG_NOSIGNAL) == static_cast<ssize_t>(sent)) {
        ::shutdown(raw.game.get(), SHUT_WR);
        if (decoder::ReceivePicture(raw.decoderEnd.get())) std::abort();
    }
    const SocketPair handed;
    const sys::FileDescriptor picture(::memfd_create("fuzzed", MFD_CLOEXEC));
    const std::string suffix(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64));
    if (!handed.game.valid() || !picture.valid() || !decoder::SendPicture(handed.game.get(), picture.get(), suffix))
        return;
    const auto request = decoder::ReceivePicture(handed.decoderEnd.get());
    const std::string expected = suffix.substr(0, decoder::kMaxSuffixLength).c_str();
    if (!request || !request->picture.valid() || request->suffix != expected) std::abort();
}

// The game takes in only what it has checked, and never more than one stored picture.
void ReceiveAsReply(const std::uint8_t* data, std::size_t size)
{
    decoder::DecoderReply reply;
    std::size_t at = 0;
    while (at < size && reply.progress() == decoder::DecoderReply::Progress::NeedMore) {
        const std::span<std::byte> space = reply.space();
        const std::size_t count = std::min(space.size(), size - at);
        std::memcpy(space.data(), data + at, count);
        at += count;
        reply.received(count);
    }
    reply.picture();
}

void DecodeAsPicture(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        decoder::ReadPicture(buffer, QByteArray(), "fuzzed");
    } catch (const decoder::PictureError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReceiveAsRequest(data, size);
    ReceiveAsReply(data, size);
    DecodeAsPicture(data, size);
    return 0;
}
