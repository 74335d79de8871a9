/*
 * Connects a button's click, press and release to the handlers below. A click asks SoundsManager
 * for a single, undelayed play, while press and release start and stop a particle effect found
 * afresh each time. Without a button on the same object nothing is subscribed.
 */
#include "game/Sound/Sound.h"

#include "engine/core/Bind.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/Sound/SoundsManager.h"

namespace Ferlo {

namespace {

engine::ParticleSystem* EffectOf(const engine::Handle<engine::GameObject>& holder) {
    return holder ? holder->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}

}  // namespace

void Sound::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        return;
    }
    button->OnClick.AddListener(engine::Bind(this, &Sound::PlaySound));
    button->OnPress.AddListener(engine::Bind(this, &Sound::OnBtnPressed));
    button->OnRelease.AddListener(engine::Bind(this, &Sound::OnBtnUp));
}

void Sound::PlaySound() {
    if (!SoundsManager::IsExists()) {
        return;
    }
    SoundsManager* sounds = SoundsManager::Instance();
    // Read at the moment of the click, so a change to the flag takes effect without subscribing
    // again.
    if (!sounds->allBtnDisabled) {
        sounds->PlaySound(soundEffectId, false, 0);
    }
}

void Sound::OnBtnPressed() {
    if (engine::ParticleSystem* effect = EffectOf(lizi)) {
        effect->Play();
    }
}

void Sound::OnBtnUp() {
    if (engine::ParticleSystem* effect = EffectOf(lizi)) {
        effect->Stop();
    }
}

}  // namespace Ferlo
