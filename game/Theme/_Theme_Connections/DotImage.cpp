#include "game/Theme/_Theme_Connections/DotImage.h"

#include "engine/fx/Random.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

using engine::Vector2;

Vector2 DotImage::RandomPointOn(Side side, Vector2 size) const {
    const Vector2 half = size * 0.5f;
    switch (side) {
        case Top:
            return {Rng().Range(-half.x, half.x), half.y};
        case Bottom:
            return {Rng().Range(-half.x, half.x), -half.y};
        case Left:
            return {-half.x, Rng().Range(-half.y, half.y)};
        case Right:
            return {half.x, Rng().Range(-half.y, half.y)};
    }
    return {};
}

void DotImage::Spawned() {
    // The end lies on one of the three sides the start did not take: the k-th of those in side order.
    const int startSide = Rng().Range(0, 4);
    int endSide = Rng().Range(0, 3);
    if (endSide >= startSide) {
        ++endSide;
    }
    const Vector2 size = ParentSize();
    const Vector2 start = RandomPointOn(Side(startSide), size);
    const Vector2 end = RandomPointOn(Side(endSide), size);

    RectT().SetAnchoredPosition(start);
    // A recycled dot may still carry the animations and the fade of its last crossing.
    UIAnimation::DestroyAllAnimations(GetGameObject());
    StopAllRoutines();
    CG().SetAlpha(0);
    UIAnimation& fadeIn = UIAnimation::Alpha(GetGameObject(), 0, 1, fadeDuration);
    fadeIn.Play();

    const float seconds = Vector2::Distance(start, end) / speed;
    UIAnimation::PositionX(RectT(), end.x, seconds).Play();
    UIAnimation& moveY = UIAnimation::PositionY(RectT(), end.y, seconds);
    moveY.OnAnimationFinished = [this](engine::GameObject&) { Die(); };
    moveY.Play();
    StartRoutine(FadeOutAfter(seconds - fadeDuration));
}

engine::Routine DotImage::FadeOutAfter(float seconds) {
    co_await engine::Wait{seconds};
    UIAnimation::Alpha(GetGameObject(), 1, 0, fadeDuration).Play();
}

}  // namespace Bramwick::Tilecraft
