#pragma once

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Places the active children of its object that do not ignore layout, and reports the size that takes as its
// own layout element, so groups nest. The layout system drives it per axis, horizontal first: bottom up each
// group computes its sizes from its children's (CalculateLayoutInput), then top down each places its children
// inside its own rectangle (SetLayout). Placed children are anchored to the top left of the group.
class LayoutGroup : public LayoutController, public ILayoutElement {
  public:
    // Where children that do not fill the group sit inside it.
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    // Inner margins of the group.
    struct RectOffset {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
        float Horizontal() const { return left + right; }
        float Vertical() const { return top + bottom; }
        bool operator==(const RectOffset&) const = default;
    };

    const RectOffset& Padding() const { return padding; }
    void SetPadding(RectOffset value) { SetProperty(padding, value); }
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { SetProperty(childAlignment, value); }

    // The sizes computed by the last CalculateLayoutInput.
    float MinWidth() const override { return totals[0].min; }
    float MinHeight() const override { return totals[1].min; }
    float PreferredWidth() const override { return totals[0].preferred; }
    float PreferredHeight() const override { return totals[1].preferred; }
    float FlexibleWidth() const override { return totals[0].flexible; }
    float FlexibleHeight() const override { return totals[1].flexible; }

    bool PlacesChildren() const override { return true; }

    // Driven by the layout system. The horizontal calculation also collects the children to lay out.
    void CalculateLayoutInput(RectTransform::Axis axis);
    virtual void SetLayout(RectTransform::Axis axis) = 0;

  protected:
    // A child being laid out, with what was measured of it for each axis.
    struct Child {
        RectTransform* rect;
        LayoutSizes sizes[2];
        size_t firstElement;  // its layout elements in `elements`
        size_t elementCount;
    };

    // This group's own sizes along the axis (0 horizontal, 1 vertical), from its children.
    virtual LayoutSizes ComputeTotals(int axis) = 0;

    // What the child's layout elements ask for along the axis.
    LayoutSizes MeasureChild(const Child& child, int axis) const;
    std::vector<Child>& RectChildren() { return children; }
    const std::vector<Child>& RectChildren() const { return children; }
    const LayoutSizes& Totals(int axis) const { return totals[axis]; }
    // 0 (left / top) to 1 (right / bottom) for the child alignment along the axis.
    float AlignmentOnAxis(int axis) const;
    // Where content of `requiredSpaceWithoutPadding` starts along the axis so that it sits aligned.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float Size(int axis) const { return LayoutUtility::Along(Transform().GetRect().Size(), axis); }
    // Puts a child `pos` in from the left (axis 0) or top (axis 1) edge with `size` along that axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    template <class T>
    void SetProperty(T& field, T value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }

    bool ChangedSinceLayout() const override;
    void RememberLayout() override;

  private:
    // A handle rather than a pointer: a child destroyed and another made at the same address still differ.
    struct ChildState {
        Handle<GameObject> object;
        bool active;
        Vector2 size;
        bool Matches(const GameObject& child) const;
    };
    static ChildState StateOf(GameObject& child);

    RectOffset padding;
    Alignment childAlignment = Alignment::UpperLeft;
    LayoutSizes totals[2];
    std::vector<Child> children;
    std::vector<const ILayoutElement*> elements;  // of the children, gathered once per layout
    std::vector<ChildState> laidOutChildren;
};

}  // namespace engine
