#pragma once

#include "engine/core/Component.h"

namespace Ferlo {

// Marks an object that moves by itself, unasked: an animated background, particles drifting around the
// wheel, a light sweeping across a button. While the player wants reduced motion the object is hidden, so a
// screen nobody touches stays still and draws nothing new; it shows again when motion is turned back on.
class AmbientMotion : public engine::Component {
  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Apply();

    int settingsListener = -1;
};

}  // namespace Ferlo
