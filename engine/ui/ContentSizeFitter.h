#pragma once

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own object to what the object's layout elements ask for (a layout group's content, a text), per
// axis. The size is set around the pivot with the current anchors, so a centred object grows both ways.
class ContentSizeFitter : public LayoutController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { SetFit(horizontalFit, value); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { SetFit(verticalFit, value); }

    bool PlacesChildren() const override { return false; }

    // Driven by the layout system, once the object's own layout elements know their sizes.
    void Fit(RectTransform::Axis axis);

  private:
    void SetFit(FitMode& field, FitMode value);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
