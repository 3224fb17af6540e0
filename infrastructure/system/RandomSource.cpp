#include "infrastructure/system/RandomSource.h"

#include <chrono>

namespace sys {
namespace {

std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t WallSeedClock::reading() const
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

ClockSeededRandom::ClockSeededRandom(const SeedClock& clock) : clock_(clock) {}

void ClockSeededRandom::reseedFromClock()
{
    state_ ^= clock_.reading();
    SplitMix(state_);
}

double ClockSeededRandom::next()
{
    // The top 53 bits make every double in [0, 1) on the 2^-53 grid equally likely.
    return static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53;
}

int RandomPiece(RandomSource& random)
{
    random.reseedFromClock();
    return static_cast<int>(16.0 * random.next());
}

}  // namespace sys
