#pragma once

#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A streak of rain falling straight from the top edge of the rectangle to the bottom.
class RainDropFast : public SpawnObject {
  public:
    // Configured: the seconds of the fall and the drop's scale, each drawn from a range.
    float minDuration = 0.6f;
    float maxDuration = 1;
    float minScale = 0.6f;
    float maxScale = 1;

    void Spawned() override;
};

}  // namespace Bramwick::Tilecraft
