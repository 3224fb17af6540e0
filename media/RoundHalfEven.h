#pragma once

#include <cmath>
#include <cstdint>

namespace media {

// Rounds to the nearest whole number, a half going to the even neighbour
// (the default rounding mode): 2.5 gives 2, 3.5 gives 4.
inline std::int32_t RoundHalfEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace media
