#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/UI/CubicSpline.h"
#include "game/UI/TriDiagonalMatrixF.h"

namespace {

using Ferlo::CubicSpline;
using Ferlo::TriDiagonalMatrixF;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

template <class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST(TriDiagonalMatrixF, SolvesASystemAndIgnoresTheCornersOutsideIt) {
    // [2 1 0; 1 3 1; 0 1 2] x = d for x = (1, 2, 3).
    TriDiagonalMatrixF m(3);
    m.A = {99, 1, 1};  // A[0] lies outside the matrix
    m.B = {2, 3, 2};
    m.C = {1, 1, 99};  // so does C[N - 1]
    std::vector<float> x = m.Solve({4, 10, 8});
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[0], 1, 1e-5);
    EXPECT_NEAR(x[1], 2, 1e-5);
    EXPECT_NEAR(x[2], 3, 1e-5);
    EXPECT_EQ(m.N(), 3);
    EXPECT_EQ(MessageOf([&] { m.Solve({1, 2}); }), "The input d is not the same size as this matrix.");
}

TEST(CubicSpline, PassesThroughItsKnotsAndReproducesAStraightLine) {
    CubicSpline line;
    line.Fit({0, 1, 3, 4}, {1, 3, 7, 9});  // y = 2x + 1: natural ends keep it straight
    std::vector<float> y = line.Eval({0, 0.5f, 1, 2, 3, 3.9f, 4, 5});
    std::vector<float> expected{1, 2, 3, 5, 7, 8.8f, 9, 11};  // 5 lies beyond the last knot: last interval
    for (size_t i = 0; i < y.size(); ++i) {
        EXPECT_NEAR(y[i], expected[i], 1e-4) << "at " << i;
    }

    CubicSpline curve;
    curve.Fit({0, 1, 2, 4}, {0, 5, -1, 2});
    std::vector<float> knots = curve.Eval({0, 1, 2, 4});
    EXPECT_NEAR(knots[0], 0, 1e-4);
    EXPECT_NEAR(knots[1], 5, 1e-4);
    EXPECT_NEAR(knots[2], -1, 1e-4);
    EXPECT_NEAR(knots[3], 2, 1e-4);
}

TEST(CubicSpline, NaturalEndsAreStraightAndGivenSlopesAreKept) {
    // Natural: no curvature at the ends, so a tiny step beyond the first knot is on the tangent line.
    CubicSpline natural;
    natural.Fit({0, 1, 2}, {0, 1, 0});
    std::vector<float> near = natural.Eval({0, 0.001f, 0.002f});
    float first = near[1] - near[0];
    float second = near[2] - near[1];
    EXPECT_NEAR(first, second, 1e-5);

    // Clamped: the slope at each end is the given one.
    CubicSpline clamped;
    clamped.Fit({0, 1, 2}, {0, 1, 0}, 3.0f, -2.0f);
    const float h = 1e-3f;
    std::vector<float> start = clamped.Eval({0, h});
    std::vector<float> end = clamped.Eval({2 - h, 2});
    EXPECT_NEAR((start[1] - start[0]) / h, 3.0f, 0.01f);
    EXPECT_NEAR((end[1] - end[0]) / h, -2.0f, 0.01f);
}

TEST(CubicSpline, ReportsMisuse) {
    CubicSpline s;
    EXPECT_EQ(MessageOf([&] { s.Eval({0}); }), "Fit must be called before you can evaluate.");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(MessageOf([&] {
                  s.Fit({0, 1}, {0, 1}, inf, NaN);
              }),
              "startSlope and endSlope cannot be infinity.");
    EXPECT_EQ(MessageOf([&] {
                  s.Fit({0, 1}, {0, 1}, NaN, -inf);
              }),
              "startSlope and endSlope cannot be infinity.");
    s.Fit({0, 1, 2}, {0, 1, 0});
    EXPECT_EQ(MessageOf([&] { s.Eval({1.5f, 0.5f}); }), "The X values to evaluate must be sorted.");
    std::vector<float> xs, ys;
    EXPECT_EQ(MessageOf([&] {
                  CubicSpline::FitParametric({0, 1, 2}, {0, 1, 0}, 5, xs, ys, 0, 0, NaN, NaN);
              }),
              "The input vector is too small to be normalized.");
}

TEST(CubicSpline, ParametricFitSamplesEvenlyAlongTheChordsAndKeepsTheEnds) {
    // Two chords of 100: five outputs fall on parameters 0, 50, 100, 150, 200, so the middle one is the
    // middle input point.
    std::vector<float> xs, ys;
    CubicSpline::FitParametric({0, 100, 100}, {0, 0, 100}, 5, xs, ys);
    ASSERT_EQ(xs.size(), 5u);
    ASSERT_EQ(ys.size(), 5u);
    EXPECT_NEAR(xs[0], 0, 1e-3);
    EXPECT_NEAR(ys[0], 0, 1e-3);
    EXPECT_NEAR(xs[2], 100, 1e-3);
    EXPECT_NEAR(ys[2], 0, 1e-3);
    EXPECT_NEAR(xs[4], 100, 1e-2);
    EXPECT_NEAR(ys[4], 100, 1e-2);
    // The corner is rounded: the curve bulges past the polyline on its outer side.
    EXPECT_GT(xs[3], 100);
    EXPECT_LT(ys[1], 0);

    // Given end directions steer the ends (normalised, so only the direction counts).
    std::vector<float> steeredX, steeredY;
    CubicSpline::FitParametric({0, 100, 200}, {0, 0, 0}, 21, steeredX, steeredY, 0, 10, NaN, NaN);
    EXPECT_GT(steeredY[1], 0.5f);
}

}  // namespace
