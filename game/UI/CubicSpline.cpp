/*
 * Fit solves a tridiagonal system for the slopes at the knots and turns them into a and b; Eval
 * then walks the intervals once, alongside the sorted positions. Fit must come first, since a is
 * empty until then and Eval throws. FitParametric runs two such splines, for x and for y, over one
 * shared chord-length parameter.
 */
#include "game/UI/CubicSpline.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/UI/TriDiagonalMatrixF.h"

namespace Ferlo {

void CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                      float endSlope) {
    // The arguments are checked before anything is stored, so a call rejected here leaves the
    // earlier fit usable.
    if (std::isinf(startSlope) || std::isinf(endSlope)) {
        throw std::invalid_argument("startSlope and endSlope cannot be infinity.");
    }
    if (x.size() != y.size() || x.size() < 2) {
        throw std::invalid_argument("A spline needs at least two knots, with as many values as positions.");
    }
    xOrig = x;
    yOrig = y;
    const int n = int(x.size());
    TriDiagonalMatrixF m(n);
    std::vector<float> r(size_t(n), 0.0f);

    // Unknowns are the slopes at the knots; each inner row makes the curvature continuous there.
    if (std::isnan(startSlope)) {
        // A natural end has zero curvature, which gives 2 * k0 + k1 = 3 * dy / h, here divided by
        // h.
        float h = x[1] - x[0];
        m.C[0] = 1 / h;
        m.B[0] = 2 * m.C[0];
        r[0] = 3 * (y[1] - y[0]) / (h * h);
    } else {
        m.B[0] = 1;
        r[0] = startSlope;
    }
    for (int i = 1; i < n - 1; ++i) {
        float h1 = x[size_t(i)] - x[size_t(i - 1)];
        float h2 = x[size_t(i + 1)] - x[size_t(i)];
        m.A[size_t(i)] = 1 / h1;
        m.C[size_t(i)] = 1 / h2;
        m.B[size_t(i)] = 2 * (m.A[size_t(i)] + m.C[size_t(i)]);
        float dy1 = y[size_t(i)] - y[size_t(i - 1)];
        float dy2 = y[size_t(i + 1)] - y[size_t(i)];
        r[size_t(i)] = 3 * (dy1 / (h1 * h1) + dy2 / (h2 * h2));
    }
    const size_t last = size_t(n - 1);
    if (std::isnan(endSlope)) {
        float h = x[last] - x[last - 1];
        m.A[last] = 1 / h;
        m.B[last] = 2 * m.A[last];
        r[last] = 3 * (y[last] - y[last - 1]) / (h * h);
    } else {
        m.B[last] = 1;
        r[last] = endSlope;
    }
    std::vector<float> k = m.Solve(r);
    a.assign(last, 0.0f);
    b.assign(last, 0.0f);
    for (size_t i = 1; i < size_t(n); ++i) {
        float h = x[i] - x[i - 1];
        float dy = y[i] - y[i - 1];
        // Both coefficients measure how far the end slopes stray from the chord, so they are zero
        // on a straight line.
        a[i - 1] = k[i - 1] * h - dy;
        b[i - 1] = -k[i] * h + dy;
    }
}

std::vector<float> CubicSpline::Eval(const std::vector<float>& x, bool debug) {
    CheckAlreadyFitted();
    std::vector<float> out(x.size());
    // The search restarts at the first interval, so each call may begin anywhere from the first
    // knot on.
    _lastIndex = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        out[i] = EvalSpline(x[i], GetNextXIndex(x[i]), debug);
    }
    return out;
}

void CubicSpline::CheckAlreadyFitted() const {
    if (a.empty()) {
        throw std::logic_error("Fit must be called before you can evaluate.");
    }
}

int CubicSpline::GetNextXIndex(float x) {
    // The comparison uses the left knot of the current interval, so a position before the first
    // knot throws as well.
    if (x < xOrig[size_t(_lastIndex)]) {
        throw std::invalid_argument("The X values to evaluate must be sorted.");
    }
    const int n = int(xOrig.size());
    // Stopping at n - 2 keeps the knot on the right valid and sends positions past the end to the
    // last interval.
    while (_lastIndex < n - 2 && x > xOrig[size_t(_lastIndex + 1)]) {
        ++_lastIndex;
    }
    return _lastIndex;
}

float CubicSpline::EvalSpline(float x, int j, bool debug) const {
    const size_t i = size_t(j);
    float dx = xOrig[i + 1] - xOrig[i];
    float t = (x - xOrig[i]) / dx;
    // The last term vanishes at t = 0 and t = 1, so the curve meets both knots. Natural knots
    // (0,0), (1,1), (2,0) have slopes 1.5, 0, -1.5, giving a = 0.5 and b = 1 in the first
    // interval; at x = 0.5 that is 0.5 + 0.25 * 0.75 = 0.6875.
    float y = (1 - t) * yOrig[i] + t * yOrig[i + 1] + t * (1 - t) * (a[i] * (1 - t) + b[i] * t);
    if (debug) {
        engine::Log::Info("xs = " + std::to_string(x) + ", j = " + std::to_string(j) +
                          ", t = " + std::to_string(t));
    }
    return y;
}

void CubicSpline::NormalizeVector(float& dx, float& dy) {
    if (std::isnan(dx) || std::isnan(dy)) {
        dx = dy = Free;
        return;
    }
    float d = std::sqrt(dx * dx + dy * dy);
    if (!(d > std::numeric_limits<float>::denorm_min())) {
        throw std::invalid_argument("The input vector is too small to be normalized.");
    }
    dx /= d;
    dy /= d;
}

void CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                                std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                                float lastDx, float lastDy) {
    // Chord length along the polyline is the parameter of both coordinate splines.
    const size_t n = x.size();
    std::vector<float> dists(n, 0.0f);
    for (size_t i = 1; i < n; ++i) {
        float dx = x[i] - x[i - 1];
        float dy = y[i] - y[i - 1];
        dists[i] = dists[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    // Needs at least two output points: a length of 12 with 4 points gives steps of 4 and times 0,
    // 4, 8, 12.
    float dt = dists[n - 1] / float(nOutputPoints - 1);
    std::vector<float> times(size_t(nOutputPoints), 0.0f);
    for (size_t k = 1; k < times.size(); ++k) {
        times[k] = times[k - 1] + dt;
    }

    NormalizeVector(firstDx, firstDy);
    NormalizeVector(lastDx, lastDy);

    CubicSpline xSpline;
    // NaN divided by dt stays NaN, so free ends reach Fit as natural ones.
    xSpline.Fit(dists, x, firstDx / dt, lastDx / dt);
    xs = xSpline.Eval(times);
    CubicSpline ySpline;
    ySpline.Fit(dists, y, firstDy / dt, lastDy / dt);
    ys = ySpline.Eval(times);
}

}  // namespace Ferlo
