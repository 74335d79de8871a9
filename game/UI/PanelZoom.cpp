/*
 * Drives panels with tweens on alpha and scale. In and Out first kill the tweens running on the
 * panel, so either can interrupt the other.
 */
#include "game/UI/PanelZoom.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Ferlo {

namespace {

constexpr float FadeTime = 0.5f;
constexpr float ZoomInTime = 1.0f;
constexpr float ZoomOutTime = 0.5f;
constexpr float MaskFadeTime = 2.0f;

}  // namespace

// The scale starts from wherever it is: a panel left at 0 by Out grows from nothing, while one
// already at 1 has no distance to zoom. Alpha is reset to 0 each time.
void PanelZoom::In(engine::RectTransform& panel) {
    engine::GameObject& object = panel.GetGameObject();
    object.SetActive(true);
    engine::Tweens::KillTweensOf(object);
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        engine::Tweens::Fade(*group, 1, FadeTime).SetEase(engine::Ease::OutQuad);
    }
    engine::Tweens::Scale(panel, engine::Vector3{1, 1, 1}, ZoomInTime).SetEase(engine::Ease::OutBack);
}

engine::TweenHandle PanelZoom::Out(engine::RectTransform& panel) {
    engine::GameObject& object = panel.GetGameObject();
    engine::Tweens::KillTweensOf(object);
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1);
        engine::Tweens::Fade(*group, 0, FadeTime).SetEase(engine::Ease::InQuad);
    }
    // Lasts as long as the fade, 0.5 s, so the end of this tween also marks the end of the fade.
    return engine::Tweens::Scale(panel, engine::Vector3{0, 0, 0}, ZoomOutTime).SetEase(engine::Ease::InBack);
}

void PanelZoom::MaskOut(engine::Graphic& mask) {
    // What it covered is the player's again at once, not only once it has faded.
    mask.SetRaycastTarget(false);
    // A handle, since the mask may be destroyed during the 2 s fade.
    engine::Handle<engine::GameObject> object = &mask.GetGameObject();
    engine::Tweens::Fade(mask, 0, MaskFadeTime).OnComplete([object] {
        if (object) {
            object->SetActive(false);
        }
    });
}

}  // namespace Ferlo
