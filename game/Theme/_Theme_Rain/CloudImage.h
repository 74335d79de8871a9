#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A cloud that appears somewhere in the rectangle and drifts out past its left edge: the nearer the edge,
// the shorter the trip, so every cloud moves at the same speed for its size. It fades in over the first
// third of the trip and out over the last.
class CloudImage : public SpawnObject {
  public:
    // Configured: the pictures to choose from, and the seconds a trip across the whole rectangle takes.
    std::vector<engine::Sprite> cloudSprites;
    float minDuration = 20;
    float maxDuration = 30;

    void Spawned() override;

  private:
    engine::Routine FadeOutAfter(float seconds, float fade);
};

}  // namespace Bramwick::Tilecraft
