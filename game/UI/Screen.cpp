/*
 * Shows and hides a screen by fade, swipe or plain switch. ShowScreen and HideScreen both go
 * through Transition, which picks the settings' animation and lets Prepare finish setting it up
 * before it plays. A hide ends in SetScreenVisibility(false), called from the animation's finish
 * callback or, for an immediate hide, directly.
 */
#include "game/UI/Screen.h"
#include "game/Utils/AccessibilitySettings.h"

namespace Ferlo {

void Screen::ShowScreen(bool back, bool immediate) {
    Transition(showTransit, true, back, immediate);
}

void Screen::HideScreen(bool back, bool immediate) {
    Transition(hideTransit, false, back, immediate);
}

// The three settings change together: alpha alone would leave an unseen screen still taking
// presses.
void Screen::SetScreenVisibility(bool isVisible) {
    engine::CanvasGroup& group = CG();
    group.SetAlpha(isVisible ? 1.0f : 0.0f);
    group.SetInteractable(isVisible);
    group.SetBlocksRaycasts(isVisible);
}

void Screen::Transition(TransitionInfo& transit, bool show, bool back, bool immediate) {
    if (!transit.animate) {
        SetScreenVisibility(show);
    } else {
        // Visible and taking input for the whole transition, also while it goes.
        SetScreenVisibility(true);
        const float duration =
            immediate ? 0.0f : AccessibilitySettings::MotionTime(transit.animationDuration);
        if (transit.animationType == TransitionInfo::Type::Fade) {
            StartFade(transit, show, duration);
        } else {
            StartSwipe(transit, show, back, duration);
        }
        // An immediate hide takes effect within this call instead of waiting for the finish
        // callback.
        if (immediate && !show) {
            SetScreenVisibility(false);
        }
    }
    // Runs on every path, and for an animated transition when it starts, not when it ends.
    transit.onTransition.Invoke();
}

void Screen::StartFade(const TransitionInfo& transit, bool show, float duration) {
    UIAnimation& fade = UIAnimation::Alpha(GetGameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
    Prepare(fade, transit, show);
    fade.Play(false);
}

// With a width of 1080, going forward shows from 1080 to 0 and hides from 0 to -1080; going back
// shows from -1080 and hides to 1080.
void Screen::StartSwipe(const TransitionInfo& transit, bool show, bool back, float duration) {
    // Forward: the new screen comes in from the right and the old one leaves to the left; back: the mirror.
    const float width = RectT().Width();
    float from = 0;
    float to = 0;
    if (show) {
        from = back ? -width : width;
    } else {
        to = back ? width : -width;
    }
    UIAnimation& swipe = UIAnimation::PositionX(RectT(), from, to, duration);
    Prepare(swipe, transit, show);
    swipe.Play(false);
}

void Screen::Prepare(UIAnimation& animation, const TransitionInfo& transit, bool show) {
    animation.style = transit.animationStyle;
    animation.animationCurve = transit.animationCurve;
    animation.startOnFirstFrame = true;
    if (show) {
        // A hide callback left on the animation would make the screen vanish after being shown.
        animation.OnAnimationFinished = nullptr;
    } else {
        engine::Handle<Screen> self(this);
        animation.OnAnimationFinished = [self](engine::GameObject&) {
            if (Screen* screen = self.Get()) {
                screen->SetScreenVisibility(false);
            }
        };
    }
}

}  // namespace Ferlo
