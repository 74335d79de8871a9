/*
 * Draws a new look and route at every spawn, then runs the fade-in, the drift and the colour
 * change side by side. The end of the colour change starts the fade-out, so the tint rather than
 * the drift times the circle's life.
 */
#include "game/Theme/_Theme_Circles/CircleImage.h"

#include "engine/fx/Random.h"
#include "engine/ui/Graphic.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

float CircleImage::Draw(Range range) const {
    return Rng().Range(range.min, range.max);
}

void CircleImage::Spawned() {
    // Comes before FadeIn and the other new animations, which it would otherwise remove along with
    // the old ones.
    UIAnimation::DestroyAllAnimations(GetGameObject());
    const engine::Color from = engine::Color::Lerp(color1, color2, Rng().Value());
    const engine::Color to = engine::Color::Lerp(color1, color2, Rng().Value());
    engine::Graphic* graphic = GetComponent<engine::Graphic>();
    if (graphic) {
        graphic->SetColor(from);
    }
    const float side = Draw(sizeRange);
    RectT().SetSizeDelta({side, side});
    const float drift = Draw(speedRange);
    const float duration = Draw(durationRange);
    // With a duration of 5 the fade is 1: the tint ends at 5 seconds and the drift at 6, so the
    // circle still moves while it fades out.
    const float fade = duration / 5;
    FadeIn(fade);

    const engine::Vector2 position = RandomPointInside(ParentSize());
    RectT().SetAnchoredPosition(position);
    const engine::Vector2 target = position + RandomDirection() * drift;
    UIAnimation::PositionX(RectT(), target.x, duration + fade).Play();
    UIAnimation::PositionY(RectT(), target.y, duration + fade).Play();
    if (!graphic) {
        return;
    }
    UIAnimation& tint = UIAnimation::Color(*graphic, from, to, duration);
    tint.OnAnimationFinished = [this, fade](engine::GameObject&) { FadeOut(fade); };
    tint.Play();
}

}  // namespace Bramwick::Tilecraft
