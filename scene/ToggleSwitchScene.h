#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Ferlo {
class ToggleSwitch;
}

namespace scene {

// The game's on/off switch: a pill-shaped track with "ON" and "OFF" on its two halves and a round handle
// that slides over the one that does not apply; the handle is blue when on and grey when off. It follows the
// finger while held. Centred `position` from `anchor` of its parent; presses land anywhere in its
// rectangle, which is larger than the track so it is easy to hit. Built off.
Ferlo::ToggleSwitch& BuildToggleSwitch(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                       engine::Vector2 position);

}  // namespace scene
