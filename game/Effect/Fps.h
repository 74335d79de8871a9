#pragma once

#include "engine/core/Component.h"

namespace Ferlo {

// Sets the frame rate the game aims for when it starts.
class Fps : public engine::Component {
  public:
    static constexpr int TargetFrameRate = 60;

  protected:
    void Start() override;
};

}  // namespace Ferlo
