/*
 * Checks the easing function against a table of expected values, one row per shape. Both tests
 * walk the same table and set a trace with the row's name, so a failure tells which shape broke.
 * The first looks inside the run and at its two ends, the second at times before 0 and after 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

// One row: the shape, its label for failure messages, and the expected results at times 0.25 and
// 0.5. Results may leave 0..1, as the Back and Elastic rows do.
struct EaseCase {
    Ease ease;
    const char* name;
    float quarter;
    float half;
};

// Values at 0.25 and 0.5 worked out by hand from each shape's closed form.
const EaseCase Cases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.7626953125f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f},
    {Ease::InExpo, "InExpo", 0.0055243f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InCirc, "InCirc", 0.0317542f, 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
    {Ease::InElastic, "InElastic", -0.0055243f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.5f},
    {Ease::InBounce, "InBounce", 0.02734375f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.47265625f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
};

}  // namespace

TEST(Ease, KnownPointsOfEveryShape) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(c.name);
        // Compared without tolerance, because a closed form need not hit its ends: 2^(10t - 10)
        // for InExpo gives about 0.001 at 0.
        EXPECT_EQ(engine::Easing::Evaluate(c.ease, 0), 0.0f) << "starts exactly at 0";
        EXPECT_NEAR(engine::Easing::Evaluate(c.ease, 0.25f), c.quarter, 2e-6f);
        EXPECT_NEAR(engine::Easing::Evaluate(c.ease, 0.5f), c.half, 2e-6f);
        EXPECT_EQ(engine::Easing::Evaluate(c.ease, 1), 1.0f) << "ends exactly at 1";
    }
}

// The time is clamped, not the result: InBack must still give -0.0641366 at 0.25, yet exactly 0 at
// -0.5. Without the clamp InQuad would give 0.25 at -0.5.
TEST(Ease, OutsideTheRunClampsToTheEnds) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Easing::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Easing::Evaluate(c.ease, 1.5f), 1.0f);
    }
}
