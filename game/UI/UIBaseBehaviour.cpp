/*
 * Finds or adds the object's canvas group on first use and keeps its handle for later calls.
 */
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

engine::CanvasGroup& UIBaseBehaviour::CG() {
    if (!canvasGroup) {
        canvasGroup = GetComponent<engine::CanvasGroup>();
    }
    if (!canvasGroup) {
        canvasGroup = &GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    return *canvasGroup;
}

}  // namespace Ferlo
