#include "engine/audio/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using engine::MixLimiter;

constexpr int Rate = 48000;

// A sine of `amplitude` (of full scale), `seconds` long, as the mixer holds it (at MixScale), on both
// channels or loud on the left only.
std::vector<float> Sine(float amplitude, float hertz, float seconds, bool bothChannels = true) {
    std::vector<float> frames;
    for (int i = 0; i < int(seconds * Rate); ++i) {
        const float v = MixLimiter::MixScale * amplitude *
                        std::sin(2 * std::numbers::pi_v<float> * hertz * float(i) / Rate);
        frames.push_back(v);
        frames.push_back(bothChannels ? v : v / 4);
    }
    return frames;
}

float Peak(const std::vector<float>& samples, size_t from = 0) {
    float peak = 0;
    for (size_t i = from; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

TEST(MixLimiterTest, AMixBelowTheCeilingComesOutAtItsOwnLevel) {
    MixLimiter limiter(Rate, 2);
    std::vector<float> mix = Sine(0.8f, 440, 0.5f);
    const std::vector<float> before = mix;
    limiter.Process(mix);
    for (size_t i = 0; i < mix.size(); ++i) {
        ASSERT_FLOAT_EQ(mix[i], before[i] / MixLimiter::MixScale) << i;
    }
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

// However loud the sum: nothing passes the ceiling, from the very first sample on, and the loud part is
// held down only as far as needed.
TEST(MixLimiterTest, NoSampleOfALoudMixPassesTheCeiling) {
    for (const float amplitude : {0.9f, 1.0f, 1.6f, 3.0f, 12.0f}) {
        SCOPED_TRACE(amplitude);
        MixLimiter limiter(Rate, 2);
        std::vector<float> mix = Sine(amplitude, 523, 0.3f);
        limiter.Process(mix);
        EXPECT_LE(Peak(mix), MixLimiter::Ceiling);
        EXPECT_GT(Peak(mix), MixLimiter::Ceiling * 0.95f);
        // The music under such a burst is turned down by what the burst needs, never silenced.
        EXPECT_GE(limiter.Gain(), MixLimiter::Ceiling / amplitude - 0.01f);
    }
}

// The channels are turned down together, so a sound on the left stays on the left; once the loud part has
// passed the gain comes back, and a quiet tune after it plays at its own level again.
TEST(MixLimiterTest, ChannelsAreLimitedTogetherAndTheGainComesBack) {
    MixLimiter limiter(Rate, 2);
    std::vector<float> loud = Sine(1.0f, 660, 0.2f, false);
    const std::vector<float> original = loud;
    limiter.Process(loud);
    const size_t peakAt = 2 * size_t(Rate / 10 + Rate / 660 / 4);  // a crest, 0.1 s in
    EXPECT_NEAR(loud[peakAt] / original[peakAt], loud[peakAt + 1] / original[peakAt + 1], 1e-4f);
    EXPECT_LT(limiter.Gain(), 0.95f);

    std::vector<float> tune = Sine(0.2f, 330, 1.0f);
    const float tunePeak = Peak(tune) / MixLimiter::MixScale;
    limiter.Process(tune);
    // Five release times later it is back to within a percent.
    const auto settled = size_t(2 * 5 * MixLimiter::ReleaseSeconds * Rate);
    EXPECT_NEAR(Peak(tune, settled), tunePeak, 0.01f * tunePeak);
    EXPECT_GT(limiter.Gain(), 0.99f);
}

}  // namespace
