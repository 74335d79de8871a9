#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Ferlo {

// The extra-word button: shows how many extra words the level has collected and shakes when one is entered
// again. Clicking it opens the list of extra words (bound by the game screen).
class ExtraWordBtn : public engine::Component {
  public:
    engine::Handle<engine::Text> numTxt;

    void SetNum(int value);
    // Starts DoShakeContainer.
    void DoShake();
    // Right, left, right, left and back, 10 units each way, 0.05 s a movement.
    engine::Routine DoShakeContainer();

  protected:
    void OnDisable() override;

  private:
    // Shakes that overlap all return to where the first one started, so the button never drifts.
    int runningShakes = 0;
    float restX = 0;
};

}  // namespace Ferlo
