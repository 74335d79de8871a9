#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace Bramwick::Tilecraft {

// The free lanes of the sweeping shapes of one spawner, one list per direction: the heights at which a shape
// may start. A shape takes a lane for its sweep and gives it back at the end, so no two shapes of one
// direction share a lane. It lives on the spawner, so a new background lays out its own lanes.
class PhaseLanes : public engine::Component {
  public:
    std::vector<float> startingRightYs;
    std::vector<float> startingLeftYs;

    // The lanes of the spawner `spawner`, laid out on first use for its height: one every 2 x `spacing`
    // from the middle out, the left ones shifted down by `leftYOffset`.
    static PhaseLanes& Of(engine::RectTransform& spawner, float spacing, float leftYOffset);
    // The heights 2 x spacing x i - offset for i = 0, 1, 2, ... up to halfHeight, each but the first
    // mirrored below: y0, -y1, y1, -y2, y2, ...
    static std::vector<float> Lanes(float halfHeight, float spacing, float offset);
};

}  // namespace Bramwick::Tilecraft
