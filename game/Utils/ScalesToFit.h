#pragma once

#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// Shrinks its object uniformly, whenever the object's rectangle changes size, until it fits inside its
// parent's rectangle in both directions. It never enlarges. The parent calls Fit when its own size changes.
class ScalesToFit : public UIBaseBehaviour {
  public:
    // The scale that fits a rectangle of `own` size inside one of `parent` size: between 0 and 1. A parent
    // squeezed to nothing (or less) gives 0, never a mirrored scale.
    static float FitFactor(engine::Vector2 own, engine::Vector2 parent);
    void Fit();

  protected:
    void OnRectTransformDimensionsChange() override { Fit(); }
};

}  // namespace Ferlo
