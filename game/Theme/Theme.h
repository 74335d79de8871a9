#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Theme/ThemeItem.h"

namespace Bramwick {

// A named look for the whole game. Its items are parallel to the theme manager's ids: element i belongs to
// the id at position i.
struct Theme {
    // Also the theme's key among the saved unlocked themes.
    std::string name;
    // Shown in the theme list and the unlock popup.
    engine::Sprite listItemImage;
    // Used only by authoring tools.
    bool setActiveThemeInEditor = false;
    // Must be bought before it can be used.
    bool isLocked = false;
    int coinsToUnlock = 0;
    std::vector<ThemeItem> themeItems;
};

}  // namespace Bramwick
