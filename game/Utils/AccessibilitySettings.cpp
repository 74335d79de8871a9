/*
 * Loads two player settings at Awake, saves each change at once, and answers static queries that
 * also work without an instance.
 */
#include "game/Utils/AccessibilitySettings.h"

#include "engine/platform/Preferences.h"
#include "game/Utils/PreferenceKeys.h"

namespace Ferlo {

void AccessibilitySettings::Awake() {
    SingleComponent::Awake();
    const engine::Preferences& prefs = GetScene().Service<engine::Preferences>();
    tapToSelect = prefs.GetInt(PreferenceKeys::TapToSelect, 0) == 1;
    reducedMotion = prefs.GetInt(PreferenceKeys::ReducedMotion, 0) == 1;
}

void AccessibilitySettings::SetTapToSelect(bool on) {
    // Setting the current value again neither saves nor notifies.
    if (tapToSelect != on) {
        tapToSelect = on;
        Store(PreferenceKeys::TapToSelect, on);
    }
}

void AccessibilitySettings::SetReducedMotion(bool on) {
    if (reducedMotion != on) {
        reducedMotion = on;
        Store(PreferenceKeys::ReducedMotion, on);
    }
}

// The setters update their field before calling this, so listeners of OnChanged already read the
// new value.
void AccessibilitySettings::Store(const char* key, bool on) {
    engine::Preferences& prefs = GetScene().Service<engine::Preferences>();
    prefs.SetInt(key, on ? 1 : 0);
    prefs.Save();
    OnChanged.Invoke();
}

bool AccessibilitySettings::TapToSelectOn() {
    return IsExists() && Instance()->TapToSelect();
}

bool AccessibilitySettings::ReducedMotionOn() {
    return IsExists() && Instance()->ReducedMotion();
}

float AccessibilitySettings::MotionTime(float seconds) {
    // With reduced motion a fade of 0.5 seconds takes 0.1; without it, or without an instance, the
    // time is unchanged.
    return ReducedMotionOn() ? seconds * ReducedMotionTimeScale : seconds;
}

}  // namespace Ferlo
