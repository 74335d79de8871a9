/*
 * Shows a wheel letter's selected state with two parts that run separately: a disc that is simply
 * on or off, and a ring that pulses and hides itself. The ring is driven by two animation systems,
 * UIAnimation for its scale and Tweens for its fade, so a restart or reset has to deal with both.
 */
#include "game/UI/LetterBox.h"

#include "engine/tween/Tweens.h"
#include "game/UI/UIAnimation.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

namespace {

constexpr float PulseScale = 1.19f;
constexpr float PulseTime = 0.35f;
constexpr float RingFadeTime = 0.43f;

}  // namespace

// Puts the ring back to full alpha and normal size before starting, so a quick reselection pulses
// from the beginning.
void LetterBox::FadeInOutline() {
    if (engine::Image* ring = SelectOutline.Get()) {
        engine::RectTransform& rect = ring->Transform();
        // A fade left from the last pulse would otherwise go on dimming the ring.
        engine::Tweens::KillTweensOf(ring->GetGameObject());
        Utils::SetAlpha(*ring, 1);
        rect.SetLocalScale({1, 1, 1});
        ring->GetGameObject().SetActive(true);

        UIAnimation& scaleX = UIAnimation::ScaleX(rect, PulseScale, PulseTime);
        scaleX.style = UIAnimation::Style::Custom;
        scaleX.animationCurve = letterAmntInCurve;
        scaleX.Play(false);
        UIAnimation& scaleY = UIAnimation::ScaleY(rect, PulseScale, PulseTime);
        scaleY.style = UIAnimation::Style::Custom;
        scaleY.animationCurve = letterAmntInCurve;
        // Both axes run for the same time, so one finish callback is enough for the pair.
        scaleY.OnAnimationFinished = [this](engine::GameObject&) { EndPulse(); };
        scaleY.Play(false);

        // The fade lasts 0.43 s and the pulse 0.35 s, so EndPulse hides the ring before it is
        // fully transparent.
        engine::Tweens::Fade(*ring, 0, RingFadeTime);
    }
    if (SelectBg) {
        SelectBg->GetGameObject().SetActive(true);
    }
}

void LetterBox::EndPulse() {
    if (engine::Image* ring = SelectOutline.Get()) {
        Utils::SetAlpha(*ring, 1);
        ring->Transform().SetLocalScale({1, 1, 1});
        ring->GetGameObject().SetActive(false);
    }
}

// Only the disc goes; a pulse already running plays to its end.
void LetterBox::FadeOutOutline() {
    if (SelectBg) {
        SelectBg->GetGameObject().SetActive(false);
    }
}

// The running animations are removed before EndPulse restores the ring, since they could otherwise
// overwrite its alpha and scale afterwards.
void LetterBox::ResetAnimations() {
    UIAnimation::DestroyAllAnimations(GetGameObject());
    if (engine::Image* ring = SelectOutline.Get()) {
        UIAnimation::DestroyAllAnimations(ring->GetGameObject());
        engine::Tweens::KillTweensOf(ring->GetGameObject());
        EndPulse();
    }
    FadeOutOutline();
    Transform().SetLocalEulerZ(0);
}

}  // namespace Ferlo
