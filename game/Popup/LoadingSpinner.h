#pragma once

#include "engine/core/Component.h"

namespace Ferlo {

// Turns its object steadily while it is shown: the sign that a reply is on its way. Hidden, it costs nothing.
class LoadingSpinner : public engine::Component {
  public:
    // Configured.
    float degreesPerSecond = -300;

  protected:
    void Update() override;
};

}  // namespace Ferlo
