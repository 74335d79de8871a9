#include <gtest/gtest.h>

#include <limits>

#include "engine/fx/AnimationCurve.h"

using namespace engine;

namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const auto& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at t = " << s.time;
    }
}

}  // namespace

TEST(AnimationCurve, LinearRunsStraightAndClampsOutside) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 10),
                  {{-1, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {1.5f, 7.5f}, {2, 10}, {3, 10}});
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEnds) {
    // Hermite with zero tangents is the smoothstep 3s^2 - 2s^3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
    ExpectSamples(AnimationCurve::EaseInOut(1, 4, 3, 0), {{1, 4}, {2, 2}, {3, 0}});
}

TEST(AnimationCurve, TangentsScaleWithTheSegmentLength) {
    // Value 0 at both ends, leaving the first key with slope 1: the curve is span * (s^3 - 2s^2 + s).
    ExpectSamples(AnimationCurve({{0, 0, 0, 1}, {1, 0, 0, 0}}), {{0.5f, 0.125f}, {0.25f, 0.140625f}});
    ExpectSamples(AnimationCurve({{0, 0, 0, 1}, {2, 0, 0, 0}}), {{1, 0.25f}, {0.5f, 0.28125f}});
    // Arriving at the second key with slope 1 pulls the middle down: span * (s^3 - s^2).
    ExpectSamples(AnimationCurve({{0, 0, 0, 0}, {1, 0, 1, 0}}), {{0.5f, -0.125f}});
}

TEST(AnimationCurve, SteepTangentsOvershoot) {
    // An overshooting ease, as authored for pops and bounces: passes above 1 before settling.
    // Leaving 0 with slope 6 and arriving flat: 4s^3 - 9s^2 + 6s, highest (1.25) halfway.
    AnimationCurve pop({{0, 0, 0, 6}, {1, 1, 0, 0}});
    float highest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, pop.Evaluate(i / 100.0f));
    }
    EXPECT_NEAR(highest, 1.25f, 1e-5f);
    EXPECT_FLOAT_EQ(pop.Evaluate(1), 1);
}

TEST(AnimationCurve, SeveralSegmentsUseTheirOwnKeys) {
    AnimationCurve curve({{0, 0, 1, 1}, {1, 1, 1, -1}, {2, 0, -1, -1}});
    ExpectSamples(curve, {{0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 0}});
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    float inf = std::numeric_limits<float>::infinity();
    ExpectSamples(AnimationCurve({{0, 1, 0, inf}, {1, 3, 0, 0}}), {{0, 1}, {0.5f, 1}, {0.99f, 1}, {1, 3}});
}

TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    ExpectSamples(AnimationCurve({{1, 7, 3, 3}}), {{0, 7}, {1, 7}, {5, 7}});
    ExpectSamples(AnimationCurve::Constant(0, 1, 0.25f), {{-1, 0.25f}, {0.5f, 0.25f}, {2, 0.25f}});
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve({{1, 10}, {0, 0}});
    EXPECT_EQ(curve.Keys().front().time, 0);
    EXPECT_EQ(curve.AddKey({0.5f, 20}), 1);
    EXPECT_EQ(curve.AddKey({2, 30}), 3);
    EXPECT_EQ(curve.Length(), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 30);
}
