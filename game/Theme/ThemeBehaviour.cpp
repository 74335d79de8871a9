/*
 * Connects an object to the theme manager: Start registers it and applies its item, and each later
 * theme change comes back through NotifyThemeChanged. Both paths use the SetTheme without
 * arguments, which finds the item by id, checks its kind and passes it to the subclass's overload.
 */
#include "game/Theme/ThemeBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Manager/GamePlayController.h"

namespace Bramwick {

void ThemeBehaviour::Start() {
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes || !themes->Enabled()) {
        return;
    }
    themes->Register(*this);
    SetTheme();
}

void ThemeBehaviour::NotifyThemeChanged() {
    SetTheme();
    // Runs after the object's own item is applied, and once for every registered behaviour told of
    // the change.
    if (Ferlo::GamePlayController* controller = Ferlo::GamePlayController::Instance()) {
        controller->LoadThemeColorAndImg();
    }
}

void ThemeBehaviour::SetTheme() {
    const ThemeManager* themes = ThemeManager::Instance();
    const ThemeItem* item = nullptr;
    const ThemeManager::ItemId* itemId = nullptr;
    if (!themes || !themes->GetThemeItem(id, item, itemId)) {
        engine::Log::Warning("[ThemeBehaviour] Could not find theme id \"" + id +
                             "\", gameObject: " + GetGameObject().Name());
        return;
    }
    // The item has a member for every kind, so a mismatch would silently apply an unconfigured
    // default. GetThemeItem returned true, so itemId is not null here.
    if (itemId->type != ItemType()) {
        engine::Log::Error("[ThemeBehaviour] The theme id \"" + id + "\" is set to type \"" +
                           TypeName(itemId->type) + "\" but we were expecting it to be \"" +
                           TypeName(ItemType()) + "\"");
        return;
    }
    SetTheme(*item);
}

const char* ThemeBehaviour::TypeName(ThemeManager::Type type) {
    switch (type) {
        case ThemeManager::Type::Color:
            return "Color";
        case ThemeManager::Type::Image:
            return "Image";
        case ThemeManager::Type::Template:
            return "Template";
        case ThemeManager::Type::Gradient:
            return "Gradient";
    }
    return "Unknown";
}

}  // namespace Bramwick
