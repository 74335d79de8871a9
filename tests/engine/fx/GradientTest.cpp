/*
 * Evaluates gradients at chosen times and compares each channel with a hand-computed colour.
 * Colour keys and alpha keys form two independent tracks, each blended linearly between neighbours
 * and held flat beyond its ends.
 */
#include <gtest/gtest.h>

#include "engine/fx/Gradient.h"

using namespace engine;

namespace {

void ExpectColor(Color actual, Color expected, float at) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "r at " << at;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "g at " << at;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "b at " << at;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "a at " << at;
}

}  // namespace

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // Each key is a value followed by its time. At 0.25 the colour is halfway from red to green,
    // (0.5, 0.5, 0), while alpha is a quarter of the way from 1 to 0, so 0.75.
    Gradient g({{{1, 0, 0}, 0}, {{0, 1, 0}, 0.5f}, {{0, 0, 1}, 1}}, {{1, 0}, {0, 1}});
    struct Case {
        float time;
        Color expected;
    };
    for (const Case& c :
         {Case{0, {1, 0, 0, 1}}, Case{0.25f, {0.5f, 0.5f, 0, 0.75f}}, Case{0.5f, {0, 1, 0, 0.5f}},
          Case{0.75f, {0, 0.5f, 0.5f, 0.25f}}, Case{1, {0, 0, 1, 0}}}) {
        ExpectColor(g.Evaluate(c.time), c.expected, c.time);
    }
}

TEST(Gradient, HoldsTheEndKeysAndClampsTime) {
    // A single alpha key, wherever it lies, applies at all times.
    Gradient g({{{0.2f, 0.4f, 0.6f}, 0.3f}, {{1, 1, 1}, 0.6f}}, {{0.5f, 0.4f}});
    ExpectColor(g.Evaluate(0), {0.2f, 0.4f, 0.6f, 0.5f}, 0);
    ExpectColor(g.Evaluate(-3), {0.2f, 0.4f, 0.6f, 0.5f}, -3);
    ExpectColor(g.Evaluate(0.9f), {1, 1, 1, 0.5f}, 0.9f);
    ExpectColor(g.Evaluate(7), {1, 1, 1, 0.5f}, 7);
}

TEST(Gradient, ColourKeyAlphaIsNotUsed) {
    // Without alpha keys the result is opaque, whatever alpha the colour key carries.
    Gradient g({{{1, 0, 0, 0.1f}, 0}}, {});
    ExpectColor(g.Evaluate(0.5f), {1, 0, 0, 1}, 0.5f);
}

TEST(Gradient, ShortcutsAndDefault) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::White(), 0.3f);
    ExpectColor(Gradient::Solid({0.1f, 0.2f, 0.3f, 0.4f}).Evaluate(0.8f), {0.1f, 0.2f, 0.3f, 0.4f}, 0.8f);
    ExpectColor(Gradient::Between({0, 0, 0, 0}, {1, 1, 1, 1}).Evaluate(0.25f), {0.25f, 0.25f, 0.25f, 0.25f},
                0.25f);
}

TEST(Gradient, UnsortedKeysAreOrdered) {
    // Both lists are given backwards.
    Gradient g({{{0, 0, 1}, 1}, {{1, 0, 0}, 0}}, {{0, 1}, {1, 0}});
    ExpectColor(g.Evaluate(0), {1, 0, 0, 1}, 0);
    ExpectColor(g.Evaluate(1), {0, 0, 1, 0}, 1);
}
