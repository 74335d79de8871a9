/*
 * Samples two independent key lists, one for colour and one for alpha, at a time clamped to 0..1.
 * SetKeys sorts both lists, which the binary search in Bracket relies on, and Evaluate blends the
 * two keys found in each.
 */
#include "engine/fx/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around `time` and how far from the first to the second it lies; outside the keys' range
// both are the end key.
template <class Key>
struct Span {
    const Key* from;
    const Key* to;
    float fraction;
};

// Needs a sorted list with at least one key. The result points into that list, so it must not
// outlive it or a change to it.
template <class Key>
Span<Key> Bracket(const std::vector<Key>& keys, float time) {
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) {
        return {&keys.front(), &keys.front(), 0};
    }
    if (next == keys.end()) {
        return {&keys.back(), &keys.back(), 0};
    }
    const Key& a = *(next - 1);
    // The search puts next strictly after time, so the divisor is positive even when keys share a
    // time. Between keys at 0.2 and 0.6, time 0.3 gives 0.25.
    return {&a, &*next, (time - a.time) / (next->time - a.time)};
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::Solid(engine::Color color) {
    return Gradient({{color, 0}}, {{color.a, 0}});
}

Gradient Gradient::Between(engine::Color from, engine::Color to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
}

engine::Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    engine::Color result = engine::Color::White();
    if (!colorKeys.empty()) {
        auto span = Bracket(colorKeys, time);
        result = engine::Color::Lerp(span.from->color, span.to->color, span.fraction);
    }
    // Discards the alpha blended from the colour keys, so opacity comes from the alpha keys alone.
    result.a = 1;
    if (!alphaKeys.empty()) {
        auto span = Bracket(alphaKeys, time);
        result.a = Mathf::LerpUnclamped(span.from->alpha, span.to->alpha, span.fraction);
    }
    return result;
}

}  // namespace engine
