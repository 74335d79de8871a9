#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the widgets a player operates (buttons, sliders). A widget reacts only while it is interactable
// itself, active and enabled, and no canvas group above it switches interaction off.
class Selectable : public Component {
  public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The widget's own flag and the canvas groups above it together.
    bool IsInteractable() const;

  protected:
    virtual void OnInteractableChanged() {}

  private:
    bool interactable = true;
};

}  // namespace engine
