#include "infrastructure/system/FreedMemory.h"

#include <malloc.h>

namespace sys {

void ReturnFreedMemory()
{
    malloc_trim(0);
}

void ReturnLargeBlocksAtOnce()
{
    // glibc's own default, held fixed: left alone, it rises with each large
    // block freed, up to 32 MiB, and such blocks then stay in the heap.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace sys
