/*
 * Forwards a theme item's colour to the bound callback.
 */
#include "game/Theme/ThemeColorHandler.h"

namespace Bramwick {

void ThemeColorHandler::SetTheme(const ThemeItem& item) {
    // Calling an empty std::function would throw.
    if (OnColor) {
        OnColor(item.color);
    }
}

}  // namespace Bramwick
