#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace dx {

// Pictures are decoded in a process of their own, so that no file can freeze
// the window or swell the game. The game waits this long and then kills it.
inline constexpr std::chrono::milliseconds kDecodeDeadline{4000};

// Processor time the decoder may take, whatever the machine's load.
inline constexpr int kDecoderCpuSeconds = 4;

// Address space of the decoder: the largest allowed decode and its scaled
// copy, with room for the libraries.
inline constexpr std::uint64_t kDecoderAddressSpaceBytes = 3ULL << 30;

// What a decoder waiting for a picture has taken of the heap beforehand:
// enough for the buffers of a usual photo's reduced decode (a 24-megapixel
// photo needs about 9 MiB), small beside its address space.
inline constexpr std::size_t kDecoderWarmHeapBytes = 16u << 20;

// The decoder's file name, beside the program in the build tree and among
// the installed helpers (sys::HelperProgram).
inline constexpr const char* kDecoderProgramName = "soratopi-picture-decoder";

}  // namespace dx
