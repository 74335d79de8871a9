/*
 * Each spawn draws a fresh scale, a random spot along the top edge and a fall time, then a single
 * vertical tween carries the drop down and its finish callback calls Die.
 */
#include "game/Theme/_Theme_Rain/RainDropFast.h"

#include "engine/fx/Random.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

void RainDropFast::Spawned() {
    const float scale = Rng().Range(minScale, maxScale);
    RectT().SetLocalScale({scale, scale, 1});
    const engine::Vector2 size = ParentSize();
    RectT().SetAnchoredPosition({Rng().Range(-size.x / 2, size.x / 2), size.y / 2});
    UIAnimation& fall = UIAnimation::PositionY(RectT(), -size.y / 2, Rng().Range(minDuration, maxDuration));
    fall.OnAnimationFinished = [this](engine::GameObject&) { Die(); };
    fall.Play();
}

}  // namespace Bramwick::Tilecraft
