#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine::TweenValue {

// Blends exact at both ends (t = 0 gives a, t = 1 gives b to the bit) and unclamped between, so easings may
// overshoot. Colours are the exception: a channel outside 0..1 means nothing, so their blend is clamped.
inline float Lerp(float a, float b, float t) {
    return std::lerp(a, b, t);
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

// `value` moved on by `runs` times the change from a to b (the start of an incremental run).
inline float Advanced(float value, float a, float b, int runs) {
    return value + (b - a) * float(runs);
}
inline Vector2 Advanced(Vector2 value, Vector2 a, Vector2 b, int runs) {
    return value + (b - a) * float(runs);
}
inline Vector3 Advanced(Vector3 value, Vector3 a, Vector3 b, int runs) {
    return value + (b - a) * float(runs);
}
inline Color Advanced(Color value, Color, Color, int) {
    return value;  // colours saturate; they do not accumulate
}

}  // namespace engine::TweenValue
