/*
 * Works out a mask's clip rectangle as the upright bounds of its corners, and marks a visual
 * change when the mask is switched on or off.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

Rect RectMask::ScreenRect() const {
    auto corners = Transform().GetWorldCorners();
    // Starting from a corner rather than from zero keeps the origin out of the bounds.
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectMask::OnEnable() {
    GetScene().MarkVisualChange();
}

void RectMask::OnDisable() {
    GetScene().MarkVisualChange();
}

}  // namespace engine
