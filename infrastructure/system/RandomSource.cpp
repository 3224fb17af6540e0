#include "infrastructure/system/RandomSource.h"

#include <chrono>

namespace sys {

std::uint64_t WallSeedClock::reading() const
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

ClockSeededRandom::ClockSeededRandom(const SeedClock& clock) : clock_(clock) {}

void ClockSeededRandom::reseedFromClock()
{
    // The engine's next number carries the running state into the new seed.
    engine_.seed(engine_() ^ clock_.reading());
}

double ClockSeededRandom::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int RandomPiece(RandomSource& random)
{
    random.reseedFromClock();
    return static_cast<int>(16.0 * random.next());
}

}  // namespace sys
