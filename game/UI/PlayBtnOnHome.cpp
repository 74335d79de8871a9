/*
 * Fires the light's trigger once at start, if an animator is configured.
 */
#include "game/UI/PlayBtnOnHome.h"

namespace Ferlo {

void PlayBtnOnHome::Start() {
    if (flowingLightAnimator) {
        flowingLightAnimator->SetTrigger(FlowingLightTrigger);
    }
}

}  // namespace Ferlo
