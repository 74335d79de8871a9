/*
 * Computes the signed distance from a point to a circle, a rounded box or a polygon, from the
 * arguments alone.
 */
#include "engine/ui/Sdf.h"

#include <algorithm>
#include <cmath>

namespace engine::Sdf {

float Circle(Vector2 p, float radius) {
    return p.Magnitude() - radius;
}

float RoundedBox(Vector2 p, Vector2 half, float radius) {
    radius = std::min({radius, half.x, half.y});
    // Symmetry folds the point into one quadrant. It is measured against a box shrunk by `radius`,
    // and subtracting `radius` at the end pushes that outline back out, rounding the corners.
    Vector2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Polygon(Vector2 p, std::span<const Vector2> v) {
    if (v.empty()) {
        return 1e9f;
    }
    float best = Vector2::Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i];
        Vector2 w = p - v[i];
        float len2 = Vector2::Dot(e, e);
        // A repeated vertex makes an edge of no length; t = 0 then measures to the vertex and
        // avoids the division by zero.
        float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(w, e) / len2) : 0;
        Vector2 b = w - e * t;
        best = std::min(best, Vector2::Dot(b, b));
        // Crossing count of a ray towards +x decides inside or outside.
        bool c1 = p.y >= v[i].y;
        bool c2 = p.y < v[j].y;
        bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(best);
}

}  // namespace engine::Sdf
