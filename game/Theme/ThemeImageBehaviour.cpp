#include "game/Theme/ThemeImageBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Bramwick {

void ThemeImageBehaviour::Awake() {
    image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error(
            "[ThemeImageBehaviour] There is no Image component attached to this GameObject, "
            "gameObject.name: " +
            GetGameObject().Name());
    }
}

void ThemeImageBehaviour::SetTheme(const ThemeItem& item) {
    if (!image) {
        return;
    }
    const bool first = !applied;
    applied = true;
    if (!maskImg || first) {
        image->SetSprite(item.image);
        return;
    }
    CrossFadeTo(item.image);
}

void ThemeImageBehaviour::CrossFadeTo(const engine::Sprite& picture) {
    fading = true;
    SetBusy(true);
    // A change during a cross-fade fades the newest picture in from where the mask stands.
    crossFade.Kill();
    maskImg->SetSprite(picture);
    crossFade =
        engine::Tweens::Fade(*maskImg, 1, CrossFadeDuration).SetLink(*this).OnComplete([this, picture] {
            EndCrossFade(picture);
        });
}

void ThemeImageBehaviour::EndCrossFade(const engine::Sprite& picture) {
    fading = false;
    if (image) {
        image->SetSprite(picture);
    }
    if (maskImg) {
        maskImg->SetColor(maskImg->Color().WithAlpha(0));
    }
    SetBusy(false);
}

void ThemeImageBehaviour::OnDestroy() {
    // A cross-fade cut short by the object's end must not leave the theme list refusing taps.
    if (fading) {
        crossFade.Kill();
        SetBusy(false);
    }
}

void ThemeImageBehaviour::SetBusy(bool busy) {
    // Without the check a behaviour outliving the manager at shutdown would log a missing manager.
    if (ThemeManager::IsExists()) {
        ThemeManager::Instance()->bgAniming = busy;
    }
}

}  // namespace Bramwick
