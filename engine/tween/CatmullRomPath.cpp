/*
 * Turns a list of points into a curve that can be sampled by distance. The constructor drops
 * repeated points and walks the curve once, storing a running total of chord lengths. Evaluate
 * searches that table to turn a distance into a segment and a spline parameter, while FractionAt
 * reads the table by point index.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float SamePointDistance = 1e-4f;

// Gives exactly p1 at u = 0 and p2 at u = 1 in exact arithmetic; p0 and p3 only bend the curve
// between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u;
    float u3 = u2 * u;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (3 * b - a - 3 * c + d) * u3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vector3>& given, PathType type, int resolution)
    : type(type), resolution(std::max(resolution, 1)) {
    for (const Vector3& p : given) {
        if (points.empty() || Vector3::Distance(points.back(), p) > SamePointDistance) {
            points.push_back(p);
        }
        // A dropped repeat maps to the point it repeats: for A, A, B this holds 0, 0, 1.
        kept.push_back(points.size() - 1);
    }
    if (points.empty()) {
        return;
    }
    samples.push_back(0);
    Vector3 previous = points.front();
    for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
        // The member is meant here, since the parameter of the same name has not been raised to at
        // least 1. Three points at resolution 4 give 9 samples, with point i at index 4 * i.
        for (int step = 1; step <= this->resolution; ++step) {
            Vector3 p = OnSegment(segment, float(step) / float(this->resolution));
            samples.push_back(samples.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

Vector3 CatmullRomPath::OnSegment(size_t segment, float u) const {
    const Vector3& a = points[segment];
    const Vector3& b = points[segment + 1];
    // The ends are the points themselves, not the spline's rounding of them.
    if (u <= 0) {
        return a;
    }
    if (u >= 1) {
        return b;
    }
    if (type == PathType::Linear) {
        return Vector3::Lerp(a, b, u);
    }
    Vector3 before = segment > 0 ? points[segment - 1] : a + (a - b);
    Vector3 after = segment + 2 < points.size() ? points[segment + 2] : b + (b - a);
    return CatmullRom(before, a, b, after, u);
}

Vector3 CatmullRomPath::Evaluate(float fraction) const {
    if (points.empty()) {
        return {};
    }
    if (points.size() == 1 || fraction >= 1) {
        return fraction >= 1 ? points.back() : points.front();
    }
    if (fraction <= 0) {
        return points.front();
    }
    // The search skips the leading 0, so end is at least 1 and chord cannot go below zero.
    float target = fraction * Length();
    // The first chord that ends at or beyond the target.
    size_t end = size_t(std::lower_bound(samples.begin() + 1, samples.end(), target) - samples.begin());
    end = std::min(end, samples.size() - 1);
    size_t chord = end - 1;
    float chordLength = samples[end] - samples[chord];
    float within = chordLength > 0 ? (target - samples[chord]) / chordLength : 1;
    // At resolution 4, halfway through chord 6 is segment 1 with u = (2 + 0.5) / 4 = 0.625.
    size_t segment = chord / size_t(resolution);
    float u = (float(chord % size_t(resolution)) + within) / float(resolution);
    return OnSegment(segment, u);
}

float CatmullRomPath::FractionAt(size_t pointIndex) const {
    if (kept.empty() || Length() <= 0) {
        return 0;
    }
    size_t index = kept[std::min(pointIndex, kept.size() - 1)];
    return samples[index * size_t(resolution)] / Length();
}

}  // namespace engine
