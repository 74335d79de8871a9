/*
 * Opens a gift box in stages and can put it back afterwards. DoAnimateOpen fades the lid while
 * lifting it, then raises the gift, and fades the body during that rise. KeepClosedState has to
 * run while the box stands closed, because ResetClosed restores whatever was recorded last.
 */
#include "game/Entity/DailyGiftBox.h"

#include <string>

#include "engine/core/CanvasGroup.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {

namespace {

constexpr float PartSeconds = 0.5f;
constexpr float CoverLiftY = 100;
constexpr float GiftRiseY = 300;
constexpr float BeforeBodyFades = 0.15f;

// An empty handle counts as not playing, so a box without that part does not hold up the opening.
bool Playing(const engine::Handle<UIAnimation>& animation) {
    return animation && animation->IsPlaying();
}

// Fades a part out and deactivates it once it is invisible.
UIAnimation& FadeAway(engine::RectTransform& part) {
    UIAnimation& fade = UIAnimation::Alpha(part.GetGameObject(), 0, PartSeconds);
    fade.style = UIAnimation::Style::EaseOut;
    // Set before Play, so the callback is in place whenever the fade ends.
    fade.OnAnimationFinished = [](engine::GameObject& object) { object.SetActive(false); };
    fade.Play(false);
    return fade;
}

}  // namespace

engine::Routine DailyGiftBox::DoAnimateOpen(engine::TexturePtr giftImage, int giftAmount) {
    if (engine::Image* picture = giftSprite.Get()) {
        picture->SetTexture(std::move(giftImage));
    }
    if (engine::Text* text = amount.Get()) {
        text->SetText("x" + std::to_string(giftAmount));
    }
    engine::Handle<UIAnimation> coverFade;
    if (engine::RectTransform* cover = coverPart.Get()) {
        UIAnimation& lift = UIAnimation::PositionY(*cover, CoverLiftY, PartSeconds);
        lift.style = UIAnimation::Style::EaseOut;
        lift.Play(false);
        coverFade = &FadeAway(*cover);
    }
    while (Playing(coverFade)) {
        co_await engine::NextFrame{};
    }
    if (engine::RectTransform* rising = gift.Get()) {
        UIAnimation& rise = UIAnimation::PositionY(*rising, GiftRiseY, PartSeconds);
        rise.style = UIAnimation::Style::EaseOut;
        rise.Play(false);
        UIAnimation& show = UIAnimation::Alpha(rising->GetGameObject(), 0, 1, PartSeconds);
        show.style = UIAnimation::Style::EaseOut;
        show.Play(false);
    }
    // The body starts to fade 0.15 s into the gift's 0.5 s rise and ends at about 0.65 s, so
    // waiting for the body alone also covers the gift.
    co_await engine::Wait{BeforeBodyFades};
    engine::Handle<UIAnimation> bodyFade;
    if (engine::RectTransform* body = boxPart.Get()) {
        bodyFade = &FadeAway(*body);
    }
    while (Playing(bodyFade)) {
        co_await engine::NextFrame{};
    }
}

void DailyGiftBox::KeepClosedState() {
    engine::RectTransform& rect = Transform();
    closed.parent = GetGameObject().Parent();
    closed.siblingIndex = GetGameObject().GetSiblingIndex();
    closed.position = rect.AnchoredPosition();
    closed.scale = rect.LocalScale();
    // Only the heights of the lid and the gift are kept, as the opening moves them along y alone.
    closed.coverY = coverPart ? coverPart->AnchoredPosition().y : 0;
    closed.giftY = gift ? gift->AnchoredPosition().y : 0;
}

void DailyGiftBox::ResetClosed() {
    engine::GameObject& object = GetGameObject();
    // Animations go first; one still running would move the box again after it has been put back.
    UIAnimation::DestroyAllAnimations(object);
    if (closed.parent) {
        // The parent comes before the index and the position, since both are relative to it.
        object.SetParent(closed.parent.Get(), false);
        object.SetSiblingIndex(closed.siblingIndex);
    }
    Transform().SetAnchoredPosition(closed.position);
    Transform().SetLocalScale(closed.scale);
    for (engine::RectTransform* part : {boxPart.Get(), coverPart.Get()}) {
        if (part) {
            UIAnimation::DestroyAllAnimations(part->GetGameObject());
            // FadeAway switches a part off once it has faded, so the body and the lid must be
            // activated again.
            part->GetGameObject().SetActive(true);
        }
    }
    if (engine::RectTransform* cover = coverPart.Get()) {
        cover->SetAnchoredPosition({cover->AnchoredPosition().x, closed.coverY});
    }
    if (engine::RectTransform* hidden = gift.Get()) {
        UIAnimation::DestroyAllAnimations(hidden->GetGameObject());
        hidden->SetAnchoredPosition({hidden->AnchoredPosition().x, closed.giftY});
        // The gift stays invisible until the box opens; its own group holds that.
        if (auto* group = hidden->GetGameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(0);
        }
    }
    if (engine::Button* button = GetButton()) {
        button->SetInteractable(true);
    }
}

}  // namespace Ferlo
