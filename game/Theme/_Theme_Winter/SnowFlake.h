#pragma once

#include "engine/fx/AnimationCurve.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A snowflake that falls from above the rectangle to below it, swaying from side to side; bigger flakes
// fall faster and sway wider.
class SnowFlake : public SpawnObject {
  public:
    // Configured.
    float minSize = 10;
    float maxSize = 30;
    // Seconds of the fall of the biggest flake and of the smallest.
    float minDuration = 8;
    float maxDuration = 16;
    // Half the sway of the smallest flake and of the biggest.
    float minSwayAmount = 20;
    float maxSwayAmount = 60;
    float minSwayDuration = 2;
    float maxSwayDuration = 4;
    engine::AnimationCurve swayAnimCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Spawned() override;
};

}  // namespace Bramwick::Tilecraft
