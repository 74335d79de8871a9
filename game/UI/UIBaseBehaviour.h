#pragma once

#include "engine/core/CanvasGroup.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace Ferlo {

// The base of the game's UI components: quick access to the object's rectangle and canvas group.
class UIBaseBehaviour : public engine::Component {
  public:
    engine::RectTransform& RectT() const { return Transform(); }
    // The object's canvas group, added when it has none.
    engine::CanvasGroup& CG();

  private:
    engine::Handle<engine::CanvasGroup> canvasGroup;
};

}  // namespace Ferlo
