#include "platform/directx/PictureDecoderProcess.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <malloc.h>
#include <optional>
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

}  // namespace

int RunPictureDecoder()
{
    ApplyDecoderLimits();
    LoadUsualReaders();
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
