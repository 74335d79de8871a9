/*
 * Keeps a widget's own interactable flag, calls the change hook only when its value differs, and
 * combines it with the canvas groups on request.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactable == value) {
        return;
    }
    interactable = value;
    OnInteractableChanged();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(GetGameObject()).interactable;
}

}  // namespace engine
