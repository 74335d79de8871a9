/*
 * One random side drives two tweens on the same rectangle: a single rise on y that ends in Die,
 * and a reversing sway on x.
 */
#include "game/Theme/_Theme_Underwater/BubbleImage.h"

#include "engine/fx/Random.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

void BubbleImage::Spawned() {
    const float side = Rng().Range(minSize, maxSize);
    RectT().SetSizeDelta({side, side});
    const float ratio = engine::Mathf::Clamp01(side / maxSize);
    // Side 60 of 60 gives ratio 1 and 6 seconds; side 20 gives 1/3 and 12 - 6 / 3 = 10.
    const float seconds = maxDuration + (minDuration - maxDuration) * ratio;

    UIAnimation& rise = UIAnimation::PositionY(RectT(), ParentSize().y / 2 + side, seconds);
    rise.style = UIAnimation::Style::Custom;
    rise.animationCurve = floatAnimCurve;
    rise.OnAnimationFinished = [this](engine::GameObject&) { Die(); };
    rise.Play();

    // The position must be set before Spawned runs, because this x becomes the centre of the sway.
    const float x = RectT().AnchoredPosition().x;
    UIAnimation& sway = UIAnimation::PositionX(RectT(), x - side, x + side, SwaySeconds);
    sway.style = UIAnimation::Style::Custom;
    sway.animationCurve = swayAnimCurve;
    sway.loopType = UIAnimation::LoopType::Reverse;
    sway.Play();
}

}  // namespace Bramwick::Tilecraft
