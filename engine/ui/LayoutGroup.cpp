/*
 * Holds what layout groups share: gathering the children to place, turning alignment into offsets,
 * and noticing when a finished layout is stale. The horizontal CalculateLayoutInput rebuilds the
 * child list, which the vertical one and both SetLayout passes then reuse, so it must run first.
 * RememberLayout takes a snapshot that ChangedSinceLayout later compares with the live children.
 */
#include "engine/ui/LayoutGroup.h"

#include <span>

#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::CalculateLayoutInput(RectTransform::Axis axis) {
    int a = int(axis);
    if (axis == RectTransform::Axis::Horizontal) {
        children.clear();
        elements.clear();
        for (const auto& child : GetGameObject().Children()) {
            if (!child->ActiveInHierarchy()) {
                continue;
            }
            // Children store an index range rather than a pointer, since `elements` may reallocate
            // while later children are gathered. For a child that ignores layout, the resize drops
            // what was just appended.
            size_t first = elements.size();
            if (LayoutUtility::GatherElements(*child, elements)) {
                elements.resize(first);
                continue;
            }
            children.push_back({&child->Transform(), {}, first, elements.size() - first});
        }
    }
    totals[a] = ComputeTotals(a);
}

LayoutSizes LayoutGroup::MeasureChild(const Child& child, int axis) const {
    return LayoutUtility::Measure(std::span(elements).subspan(child.firstElement, child.elementCount),
                                  RectTransform::Axis(axis));
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on Alignment being declared row by row, three to a row: MiddleRight is 5, giving 5 %
    // 3 = 2 and so 1.0 across, 5 / 3 = 1 and so 0.5 down.
    int index = int(childAlignment);
    return axis == 0 ? float(index % 3) * 0.5f : float(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    // With width 200, paddings of 10 and centred content of 80, the surplus is 100 and the content
    // starts at 10 + 50 = 60.
    float surplus = Size(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Setting equal values again would still mark the child and everything below it as moved, to be redrawn.
    float anchor = axis == 0 ? 0.0f : 1.0f;
    float pivot = LayoutUtility::Along(child.Pivot(), axis);
    // Vertical positions run negative downwards from the top anchor: pos 10, size 40 and pivot 0.5
    // give -10 - 20 = -30.
    float position = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
    if (LayoutUtility::Along(child.AnchorMin(), axis) == anchor &&
        LayoutUtility::Along(child.AnchorMax(), axis) == anchor &&
        LayoutUtility::Along(child.SizeDelta(), axis) == size &&
        LayoutUtility::Along(child.AnchoredPosition(), axis) == position) {
        return;
    }
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

LayoutGroup::ChildState LayoutGroup::StateOf(GameObject& child) {
    return {&child, child.ActiveInHierarchy(), child.Transform().GetRect().Size()};
}

bool LayoutGroup::ChildState::Matches(const GameObject& child) const {
    return object.Get() == &child && active == child.ActiveInHierarchy() &&
           size == child.Transform().GetRect().Size();
}

bool LayoutGroup::ChangedSinceLayout() const {
    if (LayoutController::ChangedSinceLayout()) {
        return true;
    }
    const auto& now = GetGameObject().Children();
    if (now.size() != laidOutChildren.size()) {
        return true;
    }
    // Compared position by position, so reordering children counts as a change too.
    for (size_t i = 0; i < now.size(); ++i) {
        if (!laidOutChildren[i].Matches(*now[i])) {
            return true;
        }
    }
    return false;
}

void LayoutGroup::RememberLayout() {
    LayoutController::RememberLayout();
    laidOutChildren.clear();
    // Inactive children are recorded as well, so that showing one later is noticed.
    for (const auto& child : GetGameObject().Children()) {
        laidOutChildren.push_back(StateOf(*child));
    }
}

}  // namespace engine
