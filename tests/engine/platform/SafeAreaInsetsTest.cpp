/*
 * Checks how a display's size and safe area, a rectangle measured from the bottom left, turn into
 * the widths of the strips left over at its edges.
 */
#include <gtest/gtest.h>

#include "engine/platform/SafeAreaInsets.h"

using namespace engine;

TEST(SafeAreaInsets, EachEdgeKeepsItsOwnStrip) {
    struct Case {
        const char* name;
        Rect safeArea;
        SafeAreaInsets expected;
    };
    // For the top notch, 1920 - 0 - 1840 leaves 80 at the top; for the cut-outs, 1080 - 90 - 900
    // leaves 90 on the right.
    for (const Case& c : {Case{"whole screen", {0, 0, 1080, 1920}, {0, 0, 0, 0}},
                          Case{"top notch", {0, 0, 1080, 1840}, {0, 0, 0, 80}},
                          Case{"gesture bar", {0, 48, 1080, 1872}, {0, 0, 48, 0}},
                          Case{"landscape cut-outs", {90, 30, 900, 1860}, {90, 90, 30, 30}}}) {
        Display display;
        display.SetSize(1080, 1920);
        display.SetSafeArea(c.safeArea);
        SafeAreaInsets got = SafeAreaInsets::Of(display);
        EXPECT_EQ(got.left, c.expected.left) << c.name;
        EXPECT_EQ(got.right, c.expected.right) << c.name;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.name;
        EXPECT_EQ(got.top, c.expected.top) << c.name;
    }
}
