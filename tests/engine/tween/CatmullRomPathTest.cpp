/*
 * Checks that a path runs through its points in order, at even speed, and copes with too few or
 * repeated points. Tests convert between points and travelled fractions with FractionAt and
 * Evaluate; a fraction is a share of the path's length, not of its number of points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/CatmullRomPath.h"

using engine::CatmullRomPath;
using engine::PathType;
using engine::Vector3;

namespace {

// A tolerance of 0 asks for the exact point.
void ExpectPoint(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The chosen-letters copy and the hint tutorial fly along paths like this one.
const std::vector<Vector3> Curvy = {{475, 1290, 0}, {-180, 1091, 5}, {-518, 490, 0}, {0, -214, 0}};

}  // namespace

TEST(CatmullRomPath, PassesThroughEveryPointAtItsFraction) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        CatmullRomPath path(Curvy, type, 10);
        // Starts below the first point's fraction, 0, so the strict comparison also holds for i =
        // 0.
        float previous = -1;
        for (size_t i = 0; i < Curvy.size(); ++i) {
            SCOPED_TRACE(i);
            float f = path.FractionAt(i);
            EXPECT_GT(f, previous) << "points are met in order";
            previous = f;
            Vector3 p = path.Evaluate(f);
            EXPECT_EQ(p.x, Curvy[i].x) << "exactly on the point, not near it";
            EXPECT_EQ(p.y, Curvy[i].y);
            EXPECT_EQ(p.z, Curvy[i].z);
        }
        EXPECT_EQ(path.FractionAt(0), 0.0f);
        EXPECT_EQ(path.FractionAt(Curvy.size() - 1), 1.0f);
    }
}

TEST(CatmullRomPath, LinearPathMeasuresItsLegs) {
    CatmullRomPath path({{0, 0, 0}, {300, 0, 0}, {300, 100, 0}}, PathType::Linear, 4);
    EXPECT_FLOAT_EQ(path.Length(), 400);
    // The legs are 300 and 100 long, so the middle point comes at 300 / 400. Fraction 0.5 is 200
    // along the first leg; 0.875 is 350, or 50 up the second.
    EXPECT_FLOAT_EQ(path.FractionAt(1), 0.75f);
    ExpectPoint(path.Evaluate(0.5f), {200, 0, 0});
    ExpectPoint(path.Evaluate(0.875f), {300, 50, 0});
}

TEST(CatmullRomPath, WalksAtConstantSpeed) {
    CatmullRomPath path(Curvy, PathType::CatmullRom, 20);
    float polyline = 0;
    for (size_t i = 1; i < Curvy.size(); ++i) {
        polyline += Vector3::Distance(Curvy[i - 1], Curvy[i]);
    }
    EXPECT_GE(path.Length(), polyline) << "a curve through the points is no shorter than the straight legs";
    constexpr int steps = 100;
    float expected = path.Length() / steps;
    Vector3 previous = path.Evaluate(0);
    for (int k = 1; k <= steps; ++k) {
        Vector3 p = path.Evaluate(float(k) / steps);
        // Steps are measured in a straight line, which is a little shorter than the curve between
        // the same points; the tenth allowed covers that.
        EXPECT_NEAR(Vector3::Distance(previous, p), expected, expected * 0.1f) << "step " << k;
        previous = p;
    }
}

TEST(CatmullRomPath, RepeatedStartPointMakesNoBackwardSwing) {
    // A flight that starts where its first point is: the repeated point must not bend the start.
    std::vector<Vector3> points = Curvy;
    // Every later point moves up by one, so Curvy[1] is point 2 below.
    points.insert(points.begin(), Curvy.front());
    CatmullRomPath path(points, PathType::CatmullRom, 10);
    EXPECT_EQ(path.FractionAt(0), 0.0f);
    // The leg between the two equal points has no length, so both sit at fraction 0.
    EXPECT_EQ(path.FractionAt(1), 0.0f);
    for (int k = 0; k <= 200; ++k) {
        Vector3 p = path.Evaluate(float(k) / 200);
        // The start has the largest x and y of all the points, so going past either would mean the
        // curve first swings backwards.
        EXPECT_LE(p.x, 475.01f) << k;
        EXPECT_LE(p.y, 1290.01f) << k;
    }
    ExpectPoint(path.Evaluate(path.FractionAt(2)), Curvy[1], 0);
}

TEST(CatmullRomPath, DegeneratePaths) {
    CatmullRomPath empty;
    ExpectPoint(empty.Evaluate(0.5f), {0, 0, 0});
    CatmullRomPath single({{3, 4, 5}}, PathType::CatmullRom, 10);
    ExpectPoint(single.Evaluate(0.5f), {3, 4, 5});
    EXPECT_EQ(single.Length(), 0.0f);
    // The total length is zero, so no fraction can come from dividing by it; the third argument is
    // zero here as well.
    CatmullRomPath same({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, PathType::CatmullRom, 0);
    ExpectPoint(same.Evaluate(0.3f), {1, 1, 0});
    EXPECT_EQ(same.FractionAt(2), 0.0f);
    CatmullRomPath two({{0, 0, 0}, {10, 0, 0}}, PathType::CatmullRom, 10);
    ExpectPoint(two.Evaluate(0.5f), {5, 0, 0});
    // Fractions outside 0 to 1 stop at the path's ends.
    ExpectPoint(two.Evaluate(-1), {0, 0, 0});
    ExpectPoint(two.Evaluate(2), {10, 0, 0});
}
