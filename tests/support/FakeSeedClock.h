#pragma once

#include <cstdint>

#include "infrastructure/system/RandomSource.h"

namespace testsupport {

// A clock the test holds still, or sets by hand.
class FakeSeedClock final : public sys::SeedClock {
public:
    std::uint64_t reading() const override { return now; }

    std::uint64_t now = 1000;
};

}  // namespace testsupport
