#pragma once

namespace engine {

// Where content sits in a rectangle: three rows (upper, middle, lower) by three columns.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(TextAnchor a) {
    return float(int(a) % 3) * 0.5f;
}
// 0 bottom, 0.5 middle, 1 top.
constexpr float VerticalFraction(TextAnchor a) {
    return 1.0f - float(int(a) / 3) * 0.5f;
}

}  // namespace engine
