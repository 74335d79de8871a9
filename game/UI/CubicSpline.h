#pragma once

#include <limits>
#include <vector>

namespace Ferlo {

// An interpolating cubic spline y(x) through knots with strictly increasing x, each end either with a given
// slope or natural (NaN), and its parametric form for smoothing a polyline by chord length. Misuse (no fit
// before evaluating, unsorted positions, infinite slopes, too small an end direction) throws
// std::invalid_argument or std::logic_error with a message saying what was wrong.
class CubicSpline {
  public:
    static constexpr float Free = std::numeric_limits<float>::quiet_NaN();

    // Shape coefficients, one per interval between knots.
    std::vector<float> a;
    std::vector<float> b;
    // The fitted knots.
    std::vector<float> xOrig;
    std::vector<float> yOrig;

    // Fits the knots (x[i], y[i]); a NaN slope leaves that end natural.
    void Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope = Free,
             float endSlope = Free);
    // The spline at each position; the positions must be in ascending order. Positions beyond the last knot
    // extend the last interval. With debug, each evaluation is logged.
    std::vector<float> Eval(const std::vector<float>& x, bool debug = false);

    // Resamples the polyline (x[i], y[i]) as nOutputPoints points evenly spaced in chord length along a
    // smooth curve through all of it. End directions are NaN for free ends.
    static void FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                              std::vector<float>& xs, std::vector<float>& ys, float firstDx = Free,
                              float firstDy = Free, float lastDx = Free, float lastDy = Free);

  private:
    void CheckAlreadyFitted() const;
    int GetNextXIndex(float x);
    float EvalSpline(float x, int j, bool debug) const;
    // Makes (dx, dy) unit length, or both NaN when either is NaN.
    static void NormalizeVector(float& dx, float& dy);

    int _lastIndex = 0;
};

}  // namespace Ferlo
