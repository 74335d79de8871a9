#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A dot that crosses the spawner's rectangle in a straight line from a point on one side to a point on
// another, fading in as it sets off and out as it arrives.
class DotImage : public SpawnObject {
  public:
    // Configured: units per second, and the length of each fade.
    float speed = 100;
    float fadeDuration = 1;

    void Spawned() override;

  private:
    enum Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    engine::Vector2 RandomPointOn(Side side, engine::Vector2 size) const;
    engine::Routine FadeOutAfter(float seconds);
};

}  // namespace Bramwick::Tilecraft
