/*
 * Turns the boot clock, which also counts time spent suspended, into milliseconds cut to 32 bits:
 * 4294967296 reads as 0.
 */
#include "infrastructure/system/Clock.h"

#include <ctime>

namespace sys {

std::uint32_t SystemClock::tickCount() const
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u
        + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(milliseconds);
}

}  // namespace sys
