/*
 * Reads the clip rectangle afresh from the transform on each call; enabling or disabling marks a
 * visual change.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Scene.h"

namespace engine {

Rect RectMask::ScreenRect() const {
    return Transform().WorldBounds();
}

void RectMask::OnEnable() {
    GetScene().MarkVisualChange();
}

void RectMask::OnDisable() {
    GetScene().MarkVisualChange();
}

}  // namespace engine
