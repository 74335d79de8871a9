/*
 * Lays out the starting heights for both directions and stores them on the spawner's object, where
 * its shapes share them.
 */
#include "game/Theme/_Theme_Phases/PhaseLanes.h"

#include "engine/core/GameObject.h"

namespace Bramwick::Tilecraft {

std::vector<float> PhaseLanes::Lanes(float halfHeight, float spacing, float offset) {
    std::vector<float> lanes;
    for (int i = 0;; ++i) {
        // For half height 400, spacing 150 and offset 75, y runs -75, 225, 525: the lanes are -75,
        // -225 and 225, and 525 ends the loop.
        const float y = 2 * spacing * float(i) - offset;
        if (y > halfHeight) {
            break;
        }
        if (i > 0) {
            lanes.push_back(-y);
        }
        lanes.push_back(y);
        // Without spacing every lane would be the first one.
        if (spacing <= 0) {
            break;
        }
    }
    return lanes;
}

PhaseLanes& PhaseLanes::Of(engine::RectTransform& spawner, float spacing, float leftYOffset) {
    engine::GameObject& owner = spawner.GetGameObject();
    // Existing lists are returned as they stand, whatever the arguments; laying them out again
    // would offer lanes already in use.
    if (PhaseLanes* lanes = owner.GetComponent<PhaseLanes>()) {
        return *lanes;
    }
    auto& lanes = owner.AddComponent<PhaseLanes>();
    const float halfHeight = spawner.Height() / 2;
    lanes.startingRightYs = Lanes(halfHeight, spacing, 0);
    lanes.startingLeftYs = Lanes(halfHeight, spacing, leftYOffset);
    return lanes;
}

}  // namespace Bramwick::Tilecraft
