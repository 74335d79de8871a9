/*
 * Switches its whole object on or off to follow the reduced-motion setting, once at the start and
 * again on each change it hears of until it is destroyed.
 */
#include "game/UI/AmbientMotion.h"

#include "engine/core/GameObject.h"
#include "game/Utils/AccessibilitySettings.h"

namespace Ferlo {

void AmbientMotion::Start() {
    if (AccessibilitySettings::IsExists()) {
        settingsListener = AccessibilitySettings::Instance()->OnChanged.AddListener([this] { Apply(); });
    }
    Apply();
}

void AmbientMotion::OnDestroy() {
    if (settingsListener >= 0 && AccessibilitySettings::IsExists()) {
        AccessibilitySettings::Instance()->OnChanged.RemoveListener(settingsListener);
    }
}

void AmbientMotion::Apply() {
    GetGameObject().SetActive(!AccessibilitySettings::ReducedMotionOn());
}

}  // namespace Ferlo
