#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A colour as the vertex stream stores it: 8-bit channels.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c) {
        auto channel = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
};

// One vertex of a graphic's mesh, in the graphic's local space (relative to its pivot, y up). Texture
// coordinates run from the top left (0, 0) to the bottom right (1, 1) of the graphic's texture.
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
};

}  // namespace engine
