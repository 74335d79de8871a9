#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Ferlo {

// Gives the button on its own object a click sound, and shows a particle effect while the button is held.
// It subscribes to the button when it wakes, so click handlers added before that (a scene's own wiring) run
// first: a handler that silences clicks (SoundsManager::allBtnDisabled) silences the very click that ran it.
class Sound : public engine::Component {
  public:
    // Configured: the sound played on click, and the object whose particle effect plays while held.
    std::string soundEffectId;
    engine::Handle<engine::GameObject> lizi;

    void PlaySound();
    void OnBtnPressed();
    void OnBtnUp();

  protected:
    void Awake() override;
};

}  // namespace Ferlo
