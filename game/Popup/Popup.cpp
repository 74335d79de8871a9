#include "game/Popup/Popup.h"

#include "game/Popup/PopsManager.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "game/UI/StreakEffect.h"
#include "game/UI/UIAnimation.h"
#include "game/Utils/AccessibilitySettings.h"

namespace Ferlo {

void Popup::Show(const std::vector<std::any>& inData, PopupClosed closed) {
    // A second opening only replaces whom to tell.
    callback = std::move(closed);
    if (isShowing) {
        return;
    }
    isShowing = true;
    shownWith = inData;
    shownAt = GetTime().UnscaledElapsed();
    GetGameObject().SetActive(true);
    // The popup's own group, which takes every press while it shows (an animation would add one that
    // lets presses through).
    CG();
    if (animType == AnimType::Zoom) {
        ZoomIn();
    } else {
        FadeIn();
    }
    OnShowing(inData);
}

bool Popup::IsOpened() const {
    return isShowing && GetTime().UnscaledElapsed() - shownAt >= AnimTime();
}

float Popup::AnimTime() const {
    return AccessibilitySettings::MotionTime(animDuration);
}

void Popup::FadeIn() {
    UIAnimation& fade = UIAnimation::Alpha(GetGameObject(), 0, 1, AnimTime());
    fade.startOnFirstFrame = true;
    fade.OnAnimationFinished = nullptr;
    fade.Play(false);
}

void Popup::ZoomIn() {
    UIAnimation& fade = UIAnimation::Alpha(GetGameObject(), 0, 1, AnimTime());
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.OnAnimationFinished = nullptr;
    fade.Play(false);
    engine::RectTransform* container = animContainer.Get();
    if (!container) {
        return;
    }
    for (UIAnimation* scale : {&UIAnimation::ScaleX(*container, 0, 1, AnimTime()),
                               &UIAnimation::ScaleY(*container, 0, 1, AnimTime())}) {
        scale->style = UIAnimation::Style::Custom;
        scale->animationCurve = animCurve;
        scale->startOnFirstFrame = true;
        scale->Play(false);
    }
}

void Popup::Hide(bool cancelled) {
    ScreensManager* screens = ScreensManager::Instance();
    if (screens && screens->CurrentScreenId() == ScreenIds::Game && StreakEffect::StreakRunning()) {
        StreakEffect::SetActive(true);
    }
    Hide(cancelled, std::nullopt);
}

void Popup::Hide(bool cancelled, std::optional<std::vector<std::any>> outData) {
    if (!isShowing) {
        return;
    }
    isShowing = false;
    // Told at once, so the opener may open the next popup while this one fades out.
    if (callback) {
        PopupClosed closed = callback;
        closed(cancelled, outData ? &*outData : nullptr);
    }
    UIAnimation& fade = UIAnimation::Alpha(GetGameObject(), 1, 0, AnimTime());
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    // Opening the popup again during the fade re-targets this animation and clears the callback.
    fade.OnAnimationFinished = [](engine::GameObject& object) { object.SetActive(false); };
    fade.Play(false);
    OnHiding();
}

void Popup::HideWithAction(std::string action) {
    Hide(false, std::vector<std::any>{std::move(action)});
}

void Popup::OnHiding() {
    if (PopsManager* pops = PopsManager::Instance()) {
        pops->OnPopHiding(*this);
    }
}

}  // namespace Ferlo
