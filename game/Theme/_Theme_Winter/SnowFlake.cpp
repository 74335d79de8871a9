/*
 * A random side sets both the speed and the sway width of a flake. Two tweens share the rectangle:
 * the fall on y, whose end calls Die, and a reversing swing on x around the starting column.
 */
#include "game/Theme/_Theme_Winter/SnowFlake.h"

#include "engine/fx/Random.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

void SnowFlake::Spawned() {
    const float side = Rng().Range(minSize, maxSize);
    RectT().SetSizeDelta({side, side});
    // With the defaults, side 15 gives ratio 0.5, hence a fall of 12 seconds and a sway of 40 to
    // each side.
    const float ratio = engine::Mathf::Clamp01(side / maxSize);
    const engine::Vector2 size = ParentSize();
    const float x = Rng().Range(-size.x / 2, size.x / 2);
    RectT().SetAnchoredPosition({x, size.y / 2 + side});

    UIAnimation& fall = UIAnimation::PositionY(RectT(), -size.y / 2 - side,
                                               maxDuration + (minDuration - maxDuration) * ratio);
    fall.OnAnimationFinished = [this](engine::GameObject&) { Die(); };
    fall.Play();

    float sway = minSwayAmount + (maxSwayAmount - minSwayAmount) * ratio;
    // The integer range excludes its upper bound, so this is an even choice between 0 and 1; a
    // negative sway swaps the swing's two ends.
    if (Rng().Range(0, 2) == 0) {
        sway = -sway;
    }
    const float period = Rng().Range(minSwayDuration, maxSwayDuration);
    UIAnimation& swing = UIAnimation::PositionX(RectT(), x - sway, x + sway, period);
    swing.style = UIAnimation::Style::Custom;
    swing.animationCurve = swayAnimCurve;
    swing.loopType = UIAnimation::LoopType::Reverse;
    swing.Play();
    // Flakes spawned together do not sway in step.
    swing.elapsedTime = Rng().Range(0.0f, period);
}

}  // namespace Bramwick::Tilecraft
