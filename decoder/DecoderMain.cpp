// The picture decoder process (PictureDecoder.h): applies its limits, waits
// for the game to hand it a picture (DecoderRequest.h) on standard input,
// decodes it and writes the reply (DecoderReply.h) on standard output, then
// ends at once, without taking the libraries down first.
#include <QFile>
#include <QImageReader>
#include <csignal>
#include <cstdlib>
#include <malloc.h>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "decoder/DecoderReply.h"
#include "decoder/DecoderRequest.h"
#include "decoder/Limits.h"
#include "decoder/PictureReader.h"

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
    // The decoder never outlives the game.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (kCapAddressSpace) Limit(RLIMIT_AS, decoder::kDecoderAddressSpaceBytes, decoder::kDecoderAddressSpaceBytes);
    Limit(RLIMIT_CPU, decoder::kDecoderCpuSeconds, decoder::kDecoderCpuSeconds + 1);
    Limit(RLIMIT_CORE, 0, 0);
    // One heap for every thread: each further one would reserve address space of its own.
    mallopt(M_ARENA_MAX, 1);
    QImageReader::setAllocationLimit(decoder::kDecodeAllocationLimitMb);
}

int Decode()
{
    ApplyDecoderLimits();
    // Finding the format plugins takes milliseconds: done while the player
    // is still choosing, not after.
    QImageReader::supportedImageFormats();
    const std::optional<decoder::PictureRequest> request = decoder::ReceivePicture(STDIN_FILENO);
    if (!request) return 0;
    QFile input;
    if (!input.open(request->picture.get(), QIODevice::ReadOnly))
        return decoder::WriteRefusal(STDOUT_FILENO, ": no input") ? 0 : 1;
    try {
        // Unnamed here: the game puts the file's name in front of the reason.
        const decoder::DecodedPicture picture = decoder::ReadPicture(input, QByteArray::fromStdString(request->suffix), "");
        return decoder::WriteDecodedPicture(STDOUT_FILENO, picture) ? 0 : 1;
    } catch (const decoder::PictureError& error) {
        return decoder::WriteRefusal(STDOUT_FILENO, error.what()) ? 0 : 1;
    }
}

}  // namespace

int main() { std::_Exit(Decode()); }
