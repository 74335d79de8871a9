/*
 * Checks that the generator repeats for a given seed and keeps to the bounds of its integer, float
 * and direction draws.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/fx/Random.h"

using namespace engine;

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(7);
    // Reseeding must discard the state left by 7. Integer and float draws then alternate in the
    // same order on both sides.
    b.Seed(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        EXPECT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f));
    }
}

TEST(Random, WholeNumbersExcludeTheUpperBound) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(r.Range(2, 5));
    }
    // Comparing the whole set shows that 5 stays out and that 2, 3 and 4 all occur.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // Two or three bubbles from [2, 4); exactly two from [2, 3); equal bounds give that value.
    EXPECT_EQ(r.Range(2, 3), 2);
    EXPECT_EQ(r.Range(2, 2), 2);
    // Reversed whole-number bounds give the first one back.
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, FloatsStayInsideBothBounds) {
    Random r(3);
    for (int i = 0; i < 1000; ++i) {
        float v = r.Range(1.3f, 2.75f);
        EXPECT_GE(v, 1.3f);
        EXPECT_LE(v, 2.75f);
        // Reversed float bounds still span the interval between them.
        float reversed = r.Range(1.0f, -1.0f);
        EXPECT_GE(reversed, -1.0f);
        EXPECT_LE(reversed, 1.0f);
        float unit = r.Value();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
    }
    EXPECT_EQ(r.Range(0.5f, 0.5f), 0.5f);
}

TEST(Random, DirectionsHaveUnitLength) {
    Random r(9);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(r.OnUnitCircle().Magnitude(), 1.0f, 1e-5f);
    }
}
