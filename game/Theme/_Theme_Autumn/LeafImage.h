#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A leaf that falls from above the rectangle to below it, drifting a little to the side and rocking back
// and forth. Its picture, size and tilt are drawn anew each fall; smaller leaves fall and rock more slowly,
// with a wider swing.
class LeafImage : public SpawnObject {
  public:
    // Configured.
    // The leaf's picture, on a child so that its tilt does not turn the rocking.
    engine::Handle<engine::Image> image;
    std::vector<engine::Sprite> leafSprites;
    float minScale = 0.6f;
    float maxScale = 1;
    // Degrees to each side the leaf rocks, and the seconds of one swing, at scale 1.
    float rotationAmount = 20;
    float rotationDuration = 2;
    engine::AnimationCurve rotationAnimCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Seconds of the fall at scale 1, and how far it may drift to the right.
    float fallDuration = 10;
    float fallOffset = 200;

    void Spawned() override;
};

}  // namespace Bramwick::Tilecraft
