#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides the sizes an object reports to layouts, or takes it out of its parent's layout altogether. A
// negative value (the default) leaves that size to the object's other layout elements; this component answers
// before them (priority 1).
class LayoutElement : public Component, public ILayoutElement {
  public:
    float MinWidth() const override { return minWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredWidth() const override { return preferredWidth; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const { return ignoreLayout; }

    void SetMinWidth(float value) { Set(minWidth, value); }
    void SetMinHeight(float value) { Set(minHeight, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
    void SetLayoutPriority(int value) { Set(layoutPriority, value); }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout, value); }

  protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

  private:
    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
    bool ignoreLayout = false;
};

}  // namespace engine
