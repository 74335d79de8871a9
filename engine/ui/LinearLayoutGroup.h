#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical, top to bottom), `Spacing` apart. With child
// control on an axis the group sets the children's sizes on it, between their minimum and preferred sizes
// as space allows, and hands space beyond the preferred sizes out by flexible size; otherwise children keep
// their own sizes. Force-expand makes every child at least flexibly 1, so the extra space is shared out.
class LinearLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetProperty(spacing, value); }
    bool ChildControlWidth() const { return control[0]; }
    void SetChildControlWidth(bool value) { SetProperty(control[0], value); }
    bool ChildControlHeight() const { return control[1]; }
    void SetChildControlHeight(bool value) { SetProperty(control[1], value); }
    bool ChildForceExpandWidth() const { return forceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { SetProperty(forceExpand[0], value); }
    bool ChildForceExpandHeight() const { return forceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { SetProperty(forceExpand[1], value); }

    void SetLayout(RectTransform::Axis axis) override;

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical(vertical) {}
    LayoutSizes ComputeTotals(int axis) override;

  private:
    LayoutSizes ChildSizes(const Child& child, int axis) const;
    // Whether the axis runs across the children rather than along them.
    bool IsCrossAxis(int axis) const { return vertical != (axis == 1); }
    void PlaceAcross(int axis);
    void PlaceAlong(int axis);
    void Place(const Child& child, int axis, float pos, float size);

    bool vertical;
    float spacing = 0;
    bool control[2] = {true, true};
    bool forceExpand[2] = {true, true};
};

}  // namespace engine
