#pragma once

#include <cstdint>
#include <random>

namespace sys {

// A random generator reseeded from the clock before each draw. Reseeding mixes
// the reading into the running state instead of restarting from it, so two
// reseeds with the same reading still give different numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // A uniform number in [0, 1).
    virtual double next() = 0;
};

// Feeds the generator with a clock reading; a test holds it still.
class SeedClock {
public:
    virtual ~SeedClock() = default;
    virtual std::uint64_t reading() const = 0;
};

class WallSeedClock final : public SeedClock {
public:
    std::uint64_t reading() const override;
};

class ClockSeededRandom final : public RandomSource {
public:
    explicit ClockSeededRandom(const SeedClock& clock);
    void reseedFromClock() override;
    double next() override;

private:
    const SeedClock& clock_;
    std::mt19937_64 engine_;
};

// The piece offered next: the whole part of 16 times a draw.
int RandomPiece(RandomSource& random);

}  // namespace sys
