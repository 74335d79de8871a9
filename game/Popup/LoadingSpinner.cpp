/*
 * Scales the turn by the frame's time, so the speed does not depend on the frame rate.
 */
#include "game/Popup/LoadingSpinner.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

namespace Ferlo {

void LoadingSpinner::Update() {
    auto& t = Transform();
    t.SetLocalEulerZ(std::fmod(t.LocalEulerZ() + degreesPerSecond * GetTime().DeltaTime(), 360.0f));
}

}  // namespace Ferlo
