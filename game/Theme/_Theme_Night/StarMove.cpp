/*
 * Replaces the star's growth with a slide: Appear shows it at full size and supplies the duration,
 * and the end of the vertical move starts Vanish.
 */
#include "game/Theme/_Theme_Night/StarMove.h"

#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

void StarMove::Spawned() {
    const float duration = Appear(1);
    const engine::Vector2 to = RectT().AnchoredPosition() + Travel;
    UIAnimation::PositionX(RectT(), to.x, duration).Play();
    UIAnimation& moveY = UIAnimation::PositionY(RectT(), to.y, duration);
    moveY.OnAnimationFinished = [this, duration](engine::GameObject&) { Vanish(duration); };
    moveY.Play();
}

}  // namespace Bramwick::Tilecraft
