#pragma once

#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// Shrinks its object uniformly, whenever the object's rectangle changes size, until it fits inside its
// parent's rectangle in both directions. It never enlarges.
class ScalesToFit : public UIBaseBehaviour {
  public:
    // The scale that fits a rectangle of `own` size inside one of `parent` size: at most 1.
    static float FitFactor(engine::Vector2 own, engine::Vector2 parent);

  protected:
    void OnRectTransformDimensionsChange() override;
};

}  // namespace Ferlo
