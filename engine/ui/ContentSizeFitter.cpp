#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetFit(FitMode& field, FitMode value) {
    if (field != value) {
        field = value;
        SetDirty();
    }
}

void ContentSizeFitter::Fit(RectTransform::Axis axis) {
    FitMode mode = axis == RectTransform::Axis::Horizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    LayoutSizes sizes = LayoutUtility::Measure(GetGameObject(), axis);
    float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    RectTransform& rect = Transform();
    // Setting the size it has again would still mark everything below as moved, to be redrawn.
    if (std::fabs(LayoutUtility::Along(rect.GetRect().Size(), int(axis)) - size) < 1e-4f) {
        return;
    }
    rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
