#pragma once

#include "game/Theme/ObjectSpawner.h"

namespace Bramwick::Tilecraft {

// Releases bubbles in small groups from a point just below its rectangle, scattered around it.
class BubbleSpawner : public ObjectSpawner {
  public:
    // Configured: bubbles per group, the upper bound excluded (equal bounds give that many), and how far
    // from the group's centre a bubble may start.
    int minBubbleGroupSize = 2;
    int maxBubbleGroupSize = 4;
    float minBubbleOffset = 10;
    float maxBubbleOffset = 60;

  protected:
    void SpawnObject() override;
};

}  // namespace Bramwick::Tilecraft
