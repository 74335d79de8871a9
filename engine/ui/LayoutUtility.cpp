/*
 * Settles what an object asks for when several of its components answer. GatherElements collects
 * the active elements, and Measure offers each one's values to a separate Resolved per property,
 * so minimum, preferred and flexible size may come from different elements.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {

// One property resolved across several elements.
struct Resolved {
    float value = 0;
    int priority = INT_MIN;

    void Offer(int elementPriority, float candidate) {
        // A negative candidate leaves before claiming the priority, so lower priorities can still
        // answer. Offers of 30 and 50 at priority 0 give 50; a later 20 at priority 1 replaces it,
        // while -1 would not.
        if (elementPriority < priority || candidate < 0) {
            return;
        }
        if (elementPriority > priority) {
            value = candidate;
            priority = elementPriority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
};

}  // namespace

LayoutSizes LayoutUtility::Measure(const GameObject& object, RectTransform::Axis axis) {
    std::vector<const ILayoutElement*> elements;
    // The ignore result is dropped here: the object is measured even if it stays out of its
    // parent's layout.
    GatherElements(object, elements);
    return Measure(elements, axis);
}

LayoutSizes LayoutUtility::Measure(std::span<const ILayoutElement* const> elements,
                                   RectTransform::Axis axis) {
    bool horizontal = axis == RectTransform::Axis::Horizontal;
    Resolved min, preferred, flexible;
    for (const ILayoutElement* element : elements) {
        int priority = element->LayoutPriority();
        min.Offer(priority, horizontal ? element->MinWidth() : element->MinHeight());
        preferred.Offer(priority, horizontal ? element->PreferredWidth() : element->PreferredHeight());
        flexible.Offer(priority, horizontal ? element->FlexibleWidth() : element->FlexibleHeight());
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutUtility::GatherElements(const GameObject& object, std::vector<const ILayoutElement*>& out) {
    bool ignores = false;
    for (const auto& c : object.Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !c->IsActiveAndEnabled()) {
            continue;
        }
        // Elements are appended even when the object ignores layout, so a caller that skips it
        // must cut `out` back itself.
        out.push_back(element);
        if (auto* e = dynamic_cast<const LayoutElement*>(element); e && e->IgnoreLayout()) {
            ignores = true;
        }
    }
    return ignores;
}

}  // namespace engine
