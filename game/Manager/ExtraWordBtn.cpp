/*
 * Shows a number and shakes the button in short timed moves; overlapping shakes share one
 * remembered rest position, which OnDisable also restores.
 */
#include "game/Manager/ExtraWordBtn.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {

namespace {

constexpr float ShakeAmount = 10;
constexpr int ShakeMoves = 5;
constexpr float ShakeMoveTime = 0.05f;

}  // namespace

void ExtraWordBtn::SetNum(int value) {
    if (numTxt) {
        numTxt->SetText(std::to_string(value));
    }
}

void ExtraWordBtn::DoShake() {
    StartRoutine(DoShakeContainer());
}

engine::Routine ExtraWordBtn::DoShakeContainer() {
    engine::RectTransform& rect = Transform();
    // Only the first of several overlapping shakes reads the position; a later one would read a
    // button already moved aside.
    if (runningShakes++ == 0) {
        restX = rect.AnchoredPosition().x;
    }
    const float x0 = restX;
    float direction = 1;
    for (int m = 0; m < ShakeMoves; ++m) {
        // From a rest of 100 the targets are 110, 90, 110, 90 and 100.
        float target = m == ShakeMoves - 1 ? x0 : x0 + direction * ShakeAmount;
        UIAnimation& move = UIAnimation::PositionX(rect, target, ShakeMoveTime);
        move.OnAnimationFinished = nullptr;
        move.Play(false);
        direction = -direction;
        co_await engine::Wait{ShakeMoveTime};
    }
    --runningShakes;
}

void ExtraWordBtn::OnDisable() {
    // Hidden mid-shake: the routines have stopped, so put the button back where it rests.
    if (runningShakes > 0) {
        // The stopped routines never reach their decrement, and a count left above zero would keep
        // the next shake from recording its rest position.
        runningShakes = 0;
        UIAnimation::DestroyAllAnimations(GetGameObject());
        engine::RectTransform& rect = Transform();
        rect.SetAnchoredPosition({restX, rect.AnchoredPosition().y});
    }
}

}  // namespace Ferlo
