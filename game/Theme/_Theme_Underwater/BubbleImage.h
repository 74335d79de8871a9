#pragma once

#include "engine/fx/AnimationCurve.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A bubble that rises from where its spawner put it to above the top edge, swaying from side to side by its
// own size; bigger bubbles rise faster.
class BubbleImage : public SpawnObject {
  public:
    // How long one sway from one side to the other takes.
    static constexpr float SwaySeconds = 2;

    // Configured.
    float minSize = 20;
    float maxSize = 60;
    // Seconds of the rise of the biggest bubble and of the smallest.
    float minDuration = 6;
    float maxDuration = 12;
    engine::AnimationCurve floatAnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve swayAnimCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Spawned() override;
};

}  // namespace Bramwick::Tilecraft
