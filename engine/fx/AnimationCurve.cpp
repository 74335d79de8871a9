/*
 * Builds keyframe curves and samples them with cubic Hermite interpolation. The constructors sort
 * the keys by time and AddKey inserts at the sorted place, so Evaluate can find the segment around
 * a time by binary search.
 */
#include "engine/fx/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list) : AnimationCurve(std::vector(list)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> list) : keys(std::move(list)) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so the slope falls back to 0. From (0, 2) to
    // (4, 10) it is 8 / 4 = 2.
    float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto index = std::upper_bound(keys.begin(), keys.end(), key, EarlierKey) - keys.begin();
    keys.insert(keys.begin() + index, key);
    return int(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after `time`; the segment runs from the key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe{time}, EarlierKey);
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    // An infinite tangent cannot go through the polynomial below, so either side being infinite
    // makes the whole segment a step.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time, so span rescales them to s. Easing 0 to 1 over 2 seconds
    // gives 0.15625 at 0.5 s (s = 0.25).
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
