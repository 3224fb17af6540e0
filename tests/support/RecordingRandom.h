#pragma once

#include <stdexcept>

#include "infrastructure/system/RandomSource.h"

namespace testsupport {

// Counts the draws of a real generator and stops a runaway redraw loop with
// an exception instead of letting the test hang.
class RecordingRandom final : public sys::RandomSource {
public:
    explicit RecordingRandom(sys::RandomSource& inner, int drawLimit = 100000)
        : inner_(inner), drawLimit_(drawLimit)
    {
    }

    void reseedFromClock() override
    {
        ++reseeds;
        inner_.reseedFromClock();
    }
    double next() override
    {
        if (++draws > drawLimit_) throw std::runtime_error("the generator was drawn without end");
        return inner_.next();
    }

    int reseeds = 0;
    int draws = 0;

private:
    sys::RandomSource& inner_;
    int drawLimit_;
};

}  // namespace testsupport
