#pragma once

#include <span>

#include "engine/core/Math.h"

// Signed distance functions of plain shapes, in pixels: negative inside, positive outside, y up. The shape
// textures are rasterised from them.
namespace engine::Sdf {

float Circle(Vector2 p, float radius);
// A box of half-size `half` centred at the origin with corners rounded by `radius`.
float RoundedBox(Vector2 p, Vector2 half, float radius);
// A simple polygon (vertices in order, either winding).
float Polygon(Vector2 p, std::span<const Vector2> vertices);

// Opacity of a pixel whose centre is `distance` from the edge: a one-pixel ramp centred on the edge.
inline float Coverage(float distance) {
    return Mathf::Clamp01(0.5f - distance);
}

}  // namespace engine::Sdf
