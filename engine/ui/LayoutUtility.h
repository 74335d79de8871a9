#pragma once

#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

// What an object asks of a layout along one axis, after the priorities of its layout elements are settled.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class ILayoutElement;

// Questions the layout groups, fitters and the layout system ask about objects.
class LayoutUtility {
  public:
    // The sizes of the object's active layout elements along `axis`: per property the highest priority
    // answers (the largest value among equals), negative values do not answer, and nothing answering reads as
    // 0. The preferred size is never below the minimum.
    static LayoutSizes Measure(const GameObject& object, RectTransform::Axis axis);
    // The same for elements gathered before.
    static LayoutSizes Measure(std::span<const ILayoutElement* const> elements, RectTransform::Axis axis);
    // Appends the object's active layout elements to `out`; true when one of them asks to leave the object
    // out of its parent's layout.
    static bool GatherElements(const GameObject& object, std::vector<const ILayoutElement*>& out);

    // The horizontal (0) or vertical (1) component.
    static float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
};

}  // namespace engine
