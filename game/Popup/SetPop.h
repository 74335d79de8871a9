#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Object.h"
#include "game/Popup/Popup.h"
#include "game/UI/ToggleSwitch.h"

namespace Ferlo {

// The settings popup: switches for music and sound effects, kept in step with the sounds manager, switches
// for tap to select and reduced motion, kept in the accessibility settings, and a link to the privacy policy.
class SetPop : public Popup {
  public:
    // Configured.
    engine::Handle<ToggleSwitch> musicSwitch;
    engine::Handle<ToggleSwitch> soundSwitch;
    engine::Handle<ToggleSwitch> tapSwitch;
    engine::Handle<ToggleSwitch> motionSwitch;
    // The configured privacy address; without one, the statement shipped with the game.
    std::string privacyUrl;
    std::filesystem::path privacyPage;

    // Opens the privacy policy in the system browser.
    void OnPrivacyClicked();

  protected:
    // The switches take the sounds manager's state the first time the popup shows; from then on only they
    // change it, so they stay in step.
    void Start() override;
};

}  // namespace Ferlo
