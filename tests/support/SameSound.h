#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"

namespace testsupport {

// Two renderings that sound the same, side by side: as loud in each 50 ms,
// and the same wave (the same instrument at the same pitch). A note may
// start up to one synthesiser block (64 frames) apart in two renderings,
// and the chorus's slow sweep goes on between them: close, not equal.
inline void ExpectSameSound(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size());
    constexpr std::size_t kWindow = audio::kSampleRate / 20;
    const std::size_t frames = actual.size() / 2;
    for (std::size_t side = 0; side < 2; ++side) {
        const auto at = [&](const std::vector<float>& v, std::size_t frame) { return double(v[frame * 2 + side]); };
        for (std::size_t start = 0; start < frames; start += kWindow) {
            double wa = 0, we = 0;
            for (std::size_t f = start; f < std::min(frames, start + kWindow); ++f) {
                wa += at(actual, f) * at(actual, f);
                we += at(expected, f) * at(expected, f);
            }
            if (we > kWindow * 1e-4) EXPECT_NEAR(std::sqrt(wa / we), 1.0, 0.2) << what << ", side " << side << ", window " << start / kWindow;
        }
        double best = -1;
        constexpr int kLags = 64;
        for (int lag = -kLags; lag <= kLags; ++lag) {
            double both = 0, a2 = 0, e2 = 0;
            for (std::size_t f = kLags; f + kLags < frames; ++f) {
                const double a = at(actual, f + lag), e = at(expected, f);
                both += a * e;
                a2 += a * a;
                e2 += e * e;
            }
            if (a2 > 0 && e2 > 0) best = std::max(best, both / std::sqrt(a2 * e2));
        }
        EXPECT_GT(best, 0.9) << what << ", side " << side << ": the same wave";
    }
}

}  // namespace testsupport
