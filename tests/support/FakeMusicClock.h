#pragma once

#include <cstdint>

#include "infrastructure/system/Clock.h"

namespace testsupport {

// A millisecond counter the test sets by hand.
class FakeMusicClock final : public sys::Clock {
public:
    std::uint32_t tickCount() const override { return now; }

    std::uint32_t now = 10'000;
};

}  // namespace testsupport
