/*
 * Connects the switches of a settings dialog to the sound and accessibility settings, and opens
 * the privacy text. Start reads each current setting and hands it to one of two Bind overloads,
 * which show it and then install the handler that writes changes back. The handlers look up their
 * manager at each change instead of keeping a pointer, so a change made while there is none does
 * nothing.
 */
#include "game/Popup/SetPop.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/Sound/SoundsManager.h"
#include "game/Utils/AccessibilitySettings.h"

namespace Ferlo {

namespace {

using EffectType = SoundsManager::EffectType;

// Shows the switch's setting, then lets the switch change it. Hooked up only afterwards, so showing the
// setting never writes it back.
void Bind(ToggleSwitch* toggle, bool isOn, EffectType type) {
    // A switch that is not configured is passed over, and the others still work.
    if (!toggle) {
        return;
    }
    toggle->SetUpToggle(isOn, false);
    toggle->OnValueChanged = [type](bool on) {
        if (SoundsManager* sounds = SoundsManager::Instance()) {
            sounds->SetSoundStatus(type, on);
        }
    };
}

// The same for a switch of the accessibility settings.
void Bind(ToggleSwitch* toggle, bool isOn, void (AccessibilitySettings::*set)(bool)) {
    if (!toggle) {
        return;
    }
    toggle->SetUpToggle(isOn, false);
    toggle->OnValueChanged = [set](bool on) {
        if (AccessibilitySettings::IsExists()) {
            (AccessibilitySettings::Instance()->*set)(on);
        }
    };
}

}  // namespace

void SetPop::Start() {
    Popup::Start();
    // These two are bound first because a missing sounds manager ends the method early below.
    if (AccessibilitySettings::IsExists()) {
        const AccessibilitySettings& settings = *AccessibilitySettings::Instance();
        Bind(tapSwitch.Get(), settings.TapToSelect(), &AccessibilitySettings::SetTapToSelect);
        Bind(motionSwitch.Get(), settings.ReducedMotion(), &AccessibilitySettings::SetReducedMotion);
    }
    const SoundsManager* sounds = SoundsManager::Instance();
    if (!sounds) {
        return;
    }
    Bind(musicSwitch.Get(), sounds->IsMusicOn(), EffectType::MusicEffect);
    Bind(soundSwitch.Get(), sounds->IsSoundEffectsOn(), EffectType::SoundEffect);
}

void SetPop::OnPrivacyClicked() {
    engine::Application& application = GetScene().Service<engine::Application>();
    if (privacyUrl.empty()) {
        application.OpenLocalFile(privacyPage);
    } else {
        application.OpenURL(privacyUrl);
    }
}

}  // namespace Ferlo
