#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace scene {

// A soft slanted band of light over a pill-shaped button, for an animator to sweep across it. The band is
// clipped to the straight middle of the pill, between the centres of its round ends, so it never shows
// outside the button's shape.
struct ButtonLight {
    // The clip, stretched over that middle; the band is its child "Light", anchored at the clip's centre.
    engine::GameObject* clip = nullptr;
    // The band's anchored x just left of the clip; just right of it is the negative.
    float start = 0;
};

ButtonLight AddButtonLight(engine::Button& button, float bandWidth, float alpha);

}  // namespace scene
