/*
 * Swaps the object built from a theme's template: the previous instance is destroyed and its
 * handle cleared before another is made, so two are never held.
 */
#include "game/Theme/ThemeTemplateBehaviour.h"

#include "engine/core/Scene.h"
#include "game/UI/AmbientMotion.h"

namespace Bramwick {

void ThemeTemplateBehaviour::SetTheme(const ThemeItem& item) {
    if (instantiatedObj) {
        GetScene().Destroy(instantiatedObj.Get());
        instantiatedObj = nullptr;
    }
    if (item.itemTemplate) {
        instantiatedObj = &GetScene().Instantiate(item.itemTemplate, &GetGameObject());
        instantiatedObj->AddComponent<Ferlo::AmbientMotion>();
    }
}

}  // namespace Bramwick
