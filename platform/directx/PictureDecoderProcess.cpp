#include "platform/directx/PictureDecoderProcess.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImage>
#include <cstdlib>
#include <malloc.h>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/directx/DecoderLimits.h"
#include "platform/directx/DecoderReply.h"
#include "platform/directx/DecoderRequest.h"
#include "platform/directx/DirectXError.h"
#include "platform/directx/PictureFile.h"

namespace dx {
namespace {

// A build with AddressSanitizer reserves terabytes of shadow address space,
// so there the address space cannot be capped; the other limits still hold.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCapAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCapAddressSpace = false;
#else
constexpr bool kCapAddressSpace = true;
#endif
#else
constexpr bool kCapAddressSpace = true;
#endif

void Limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// Set before the first byte of the file is looked at.
void ApplyDecoderLimits()
{
    if (kCapAddressSpace) Limit(RLIMIT_AS, kDecoderAddressSpaceBytes, kDecoderAddressSpaceBytes);
    Limit(RLIMIT_CPU, kDecoderCpuSeconds, kDecoderCpuSeconds + 1);
    Limit(RLIMIT_CORE, 0, 0);
    // One heap for every thread: each further one would reserve address space of its own.
    mallopt(M_ARENA_MAX, 1);
}

// Loads the readers of the usual formats while nothing waits for them.
void LoadUsualReaders()
{
    for (const char* format : {"jpeg", "gif"}) {
        QBuffer nothing;
        nothing.open(QIODevice::ReadOnly);
        QImageReader(&nothing, format).canRead();
    }
}

// A fresh page costs a fault and a clearing when first written, which made a
// photo's first decode here take twice as long as in a process that had
// decoded before. The heap takes its pages now and keeps them: the buffers of
// a usual photo's decode then land on pages already there.
void WarmTheHeap()
{
    mallopt(M_MMAP_THRESHOLD, kDecoderWarmHeapBytes * 2);
    mallopt(M_TRIM_THRESHOLD, kDecoderWarmHeapBytes * 4);
    auto* block = static_cast<char*>(std::malloc(kDecoderWarmHeapBytes));
    if (!block) return;
    const long page = sysconf(_SC_PAGESIZE);
    for (std::size_t at = 0; at < kDecoderWarmHeapBytes; at += static_cast<std::size_t>(page))
        static_cast<volatile char*>(block)[at] = 0;
    std::free(block);
}

// Runs a small photo's scaled decode once, so that what the reader and the
// scaler set up at their first use is ready before a picture comes.
void DecodeOnce()
{
    QImage sample(256, 192, QImage::Format_RGB32);
    sample.fill(Qt::gray);
    QByteArray bytes;
    QBuffer written(&bytes);
    written.open(QIODevice::WriteOnly);
    sample.save(&written, "JPEG");
    QBuffer read(&bytes);
    read.open(QIODevice::ReadOnly);
    QImageReader reader(&read, "jpeg");
    reader.setScaledSize(QSize(100, 75));
    reader.read();
}

bool RequestWaiting()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, 0) != 0;
}

}  // namespace

int RunPictureDecoder()
{
    ApplyDecoderLimits();
    // The warming up is for a decoder started ahead of time; one the game
    // already waits for goes straight to its picture.
    for (void (*step)() : {LoadUsualReaders, WarmTheHeap, DecodeOnce}) {
        if (RequestWaiting()) break;
        step();
    }
    // Started ahead of time, the decoder waits here until the game hands it a picture.
    const std::optional<PictureRequest> request = ReceivePicture(STDIN_FILENO);
    if (!request) return 0;
    QFile input;
    if (!input.open(request->picture.get(), QIODevice::ReadOnly))
        return WriteRefusal(STDOUT_FILENO, ": no input") ? 0 : 1;
    try {
        // Unnamed here: the game puts the file's name in front of the reason.
        const Bitmap bitmap = ReadPicture(input, QByteArray::fromStdString(request->suffix), "");
        return WriteDecodedBitmap(STDOUT_FILENO, bitmap) ? 0 : 1;
    } catch (const DirectXError& error) {
        return WriteRefusal(STDOUT_FILENO, error.what()) ? 0 : 1;
    }
}

}  // namespace dx
