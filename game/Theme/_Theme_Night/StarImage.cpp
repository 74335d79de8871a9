/*
 * Runs a star's life in two halves that share one duration: Appear places it and draws that
 * duration, Spawned grows it, and the end of the growth calls Vanish.
 */
#include "game/Theme/_Theme_Night/StarImage.h"

#include "engine/fx/Random.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

float StarImage::Appear(float scale) {
    // Set at once, so the star does not show at the scale left by its last life.
    RectT().SetLocalScale({scale, scale, 1});
    RectT().SetAnchoredPosition(RandomPointInside(ParentSize()));
    const float side = Rng().Range(minSize, maxSize);
    RectT().SetSizeDelta({side, side});
    const float duration = Rng().Range(minDuration, maxDuration);
    FadeIn(duration);
    return duration;
}

void StarImage::Vanish(float duration) {
    FadeOut(duration);
    UIAnimation::ScaleX(RectT(), 1, 0, duration).Play();
    UIAnimation& scaleY = UIAnimation::ScaleY(RectT(), 1, 0, duration);
    scaleY.OnAnimationFinished = nullptr;
    scaleY.Play();
}

void StarImage::Spawned() {
    const float duration = Appear(0);
    UIAnimation::ScaleX(RectT(), 0, 1, duration).Play();
    UIAnimation& scaleY = UIAnimation::ScaleY(RectT(), 0, 1, duration);
    // Only one of the two scale animations carries the callback, so Vanish runs once.
    scaleY.OnAnimationFinished = [this, duration](engine::GameObject&) { Vanish(duration); };
    scaleY.Play();
}

}  // namespace Bramwick::Tilecraft
