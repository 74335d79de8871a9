#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace testsupport {

// Relative luminance and contrast ratio of opaque colours (sRGB, as the web's accessibility guidelines
// define them): text wants 4.5:1 with what is behind it, a control's edge 3:1.
inline float Luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

inline float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top`, with its alpha, painted over an opaque `base`.
inline engine::Color Over(engine::Color base, engine::Color top) {
    return engine::Color::Lerp(base, top.WithAlpha(1), top.a).WithAlpha(1);
}

}  // namespace testsupport
