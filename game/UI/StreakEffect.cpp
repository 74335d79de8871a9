/*
 * Switches an effect held by the gameplay controller, and reads the streak from that controller's
 * word count, so nothing is stored here.
 */
#include "game/UI/StreakEffect.h"

#include "engine/fx/ParticleSystem.h"
#include "game/Manager/GamePlayController.h"
#include "game/Utils/AccessibilitySettings.h"

namespace Ferlo {

void StreakEffect::SetActive(bool active) {
    GamePlayController* controller = GamePlayController::Instance();
    if (!controller) {
        return;
    }
    if (engine::ParticleSystem* effect = controller->lianXuFindingPartical.Get()) {
        // With reduced motion on, a request to activate switches the effect off instead.
        effect->GetGameObject().SetActive(active && !AccessibilitySettings::ReducedMotionOn());
    }
}

bool StreakEffect::StreakRunning() {
    GamePlayController* controller = GamePlayController::Instance();
    return controller && controller->findingWordsCount > 0;
}

}  // namespace Ferlo
