/*
 * Holds the settings of one group and works out the combined effect of the groups above an object.
 * Setters, enabling and disabling notify the scene, which lets CanvasGroupCache keep a result
 * until something changes.
 */
#include "engine/core/CanvasGroup.h"

#include "engine/core/Scene.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    value = Mathf::Clamp01(value);
    // Compared after clamping, so setting 2 on an alpha of 1 notifies nobody.
    if (alpha != value) {
        alpha = value;
        GetScene().CanvasGroupsChanged();
    }
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable != value) {
        interactable = value;
        GetScene().CanvasGroupsChanged();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (blocksRaycasts != value) {
        blocksRaycasts = value;
        GetScene().CanvasGroupsChanged();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups != value) {
        ignoreParentGroups = value;
        GetScene().CanvasGroupsChanged();
    }
}

void CanvasGroup::OnEnable() {
    GetScene().CanvasGroupsChanged();
}

void CanvasGroup::OnDisable() {
    GetScene().CanvasGroupsChanged();
}

CanvasGroup::Effect CanvasGroup::Resolve(const GameObject& object) {
    Effect effect;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            // A disabled group neither contributes nor ends the walk.
            if (!group || !group->IsActiveAndEnabled()) {
                continue;
            }
            // An alpha of 0.5 here and 0.5 on the parent give 0.25; a flag once false stays false.
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // Only noted here, so that other groups on the same object still count whatever their
            // order.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return effect;
}

}  // namespace engine
