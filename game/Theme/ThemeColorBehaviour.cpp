/*
 * Caches the object's Graphic in Awake and writes the item's colour to it each time SetTheme runs;
 * without a Graphic, waking logs an error and items change nothing.
 */
#include "game/Theme/ThemeColorBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Bramwick {

void ThemeColorBehaviour::Awake() {
    graphic = GetComponent<engine::Graphic>();
    if (!graphic) {
        engine::Log::Error(
            "[ThemeColorBehaviour] There is no Graphic component attached to this GameObject, "
            "gameObject.name: " +
            GetGameObject().Name());
    }
}

void ThemeColorBehaviour::SetTheme(const ThemeItem& item) {
    if (graphic) {
        graphic->SetColor(item.color);
    }
}

}  // namespace Bramwick
