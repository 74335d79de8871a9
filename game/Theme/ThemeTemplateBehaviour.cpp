/*
 * Swaps the instance of the theme's template and matches its active state to the reduced-motion
 * setting. SetTheme removes the previous instance before making the next, and both it and the
 * settings listener end in ApplyMotion, so a new theme and a changed setting pass the same test.
 */
#include "game/Theme/ThemeTemplateBehaviour.h"

#include "engine/core/Scene.h"
#include "game/Utils/AccessibilitySettings.h"

namespace Bramwick {

using Ferlo::AccessibilitySettings;

void ThemeTemplateBehaviour::Start() {
    if (AccessibilitySettings::IsExists()) {
        // The callback holds a bare `this`, which is why OnDestroy has to remove it.
        settingsListener =
            AccessibilitySettings::Instance()->OnChanged.AddListener([this] { ApplyMotion(); });
    }
    ThemeBehaviour::Start();
}

void ThemeTemplateBehaviour::OnDestroy() {
    // The id is still -1 when there were no settings to listen to at Start.
    if (settingsListener >= 0 && AccessibilitySettings::IsExists()) {
        AccessibilitySettings::Instance()->OnChanged.RemoveListener(settingsListener);
    }
}

void ThemeTemplateBehaviour::SetTheme(const ThemeItem& item) {
    if (instantiatedObj) {
        GetScene().Destroy(instantiatedObj.Get());
        instantiatedObj = nullptr;
    }
    if (item.itemTemplate) {
        instantiatedObj = &GetScene().Instantiate(item.itemTemplate, &GetGameObject());
        ApplyMotion();
    }
}

void ThemeTemplateBehaviour::ApplyMotion() {
    if (engine::GameObject* decorations = instantiatedObj.Get()) {
        decorations->SetActive(!AccessibilitySettings::ReducedMotionOn());
    }
}

}  // namespace Bramwick
