/*
 * Lays children out in a line along one axis and fits each separately on the other. ComputeTotals
 * stores every child's sizes while summing or maximising them, and SetLayout later reads those
 * stored sizes, so the totals of an axis must be computed before it is placed. Both placing
 * methods go through Place, which decides whether the child is resized or only moved.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

LayoutSizes LinearLayoutGroup::ChildSizes(const Child& child, int axis) const {
    LayoutSizes sizes;
    if (control[axis]) {
        sizes = MeasureChild(child, axis);
    } else {
        // A child the group does not size keeps the size it has.
        float own = LayoutUtility::Along(child.rect->GetRect().Size(), axis);
        sizes = {own, own, 0};
    }
    if (forceExpand[axis]) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::ComputeTotals(int axis) {
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    bool across = IsCrossAxis(axis);
    LayoutSizes total{padding, padding, 0};
    auto& children = RectChildren();
    for (Child& child : children) {
        LayoutSizes s = ChildSizes(child, axis);
        child.sizes[axis] = s;
        if (across) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // Each child added one spacing, but there is one gap fewer than children. Three children of 50
    // with spacing 10 and total padding 10 come to 10 + 180 - 10 = 180.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayoutGroup::SetLayout(RectTransform::Axis axis) {
    int a = int(axis);
    if (IsCrossAxis(a)) {
        PlaceAcross(a);
    } else {
        PlaceAlong(a);
    }
}

void LinearLayoutGroup::Place(const Child& child, int axis, float pos, float size) {
    if (control[axis]) {
        SetChildAlongAxis(*child.rect, axis, pos, size);
        return;
    }
    // An uncontrolled child keeps its size and is aligned within its slot: 40 wide in a centred
    // slot of 100, it moves in by 30.
    float own = LayoutUtility::Along(child.rect->GetRect().Size(), axis);
    SetChildAlongAxis(*child.rect, axis, pos + (size - own) * AlignmentOnAxis(axis), own);
}

void LinearLayoutGroup::PlaceAcross(int axis) {
    float size = Size(axis);
    float inner = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    for (const Child& child : RectChildren()) {
        const LayoutSizes& s = child.sizes[axis];
        // With inner 100, minimum 20 and preferred 60, a child gets 60, or 100 if flexible. With
        // inner 10 it still gets 20 and overflows. The inner max keeps the upper bound from
        // falling below the lower, which std::clamp requires.
        float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
        Place(child, axis, StartOffset(axis, space), space);
    }
}

void LinearLayoutGroup::PlaceAlong(int axis) {
    float size = Size(axis);
    const LayoutSizes& total = Totals(axis);
    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // With nobody flexible, the surplus goes to alignment. Padding is taken off because
            // StartOffset adds it again.
            pos = StartOffset(axis,
                              total.preferred - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        } else if (total.flexible > 0) {
            flexibleShare = surplus / total.flexible;
        }
    }
    // Below the preferred total, children shrink from preferred towards minimum together.
    float minToPreferred = 0;
    // Guards the division by zero. Totals of 100 and 200 in a size of 150 give 0.5, so a child
    // between 40 and 80 gets 60.
    if (total.min != total.preferred) {
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    }
    for (const Child& child : RectChildren()) {
        const LayoutSizes& s = child.sizes[axis];
        // Flexible space comes on top of the preferred size: a surplus of 60 over flexible sizes 1
        // and 2 adds 20 and 40.
        float childSize =
            Mathf::LerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * flexibleShare;
        Place(child, axis, pos, childSize);
        pos += childSize + spacing;
    }
}

}  // namespace engine
