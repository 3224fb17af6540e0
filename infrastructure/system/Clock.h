#pragma once

#include <cstdint>

namespace sys {

// The system's millisecond uptime counter. It wraps after about 49.7 days, so
// callers compare readings by their difference, never by their order.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t tickCount() const = 0;
};

// Milliseconds since the machine started, truncated to 32 bits.
class SystemClock final : public Clock {
public:
    std::uint32_t tickCount() const override;
};

// True when more than `limit` milliseconds lie between `since` and `now`,
// also when the counter wrapped in between.
inline bool MoreThanElapsed(std::uint32_t since, std::uint32_t now, std::uint32_t limit)
{
    return static_cast<std::int32_t>(now - since) > static_cast<std::int32_t>(limit);
}

}  // namespace sys
