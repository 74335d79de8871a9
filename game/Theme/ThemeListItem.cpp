/*
 * Copies a theme's data into the widgets of a list row, skipping those that are not set. Setup
 * writes both the shown and the hidden state of the lock, so a reused row keeps nothing of its
 * former theme.
 */
#include "game/Theme/ThemeListItem.h"

#include <string>

#include "game/Theme/ThemeManager.h"

namespace Bramwick {

void ThemeListItem::Setup(const Theme& theme) {
    if (themeImage) {
        themeImage->SetSprite(theme.listItemImage);
    }
    if (themeNameText) {
        themeNameText->SetText(theme.name);
    }
    if (lockedContainer) {
        const ThemeManager* themes = ThemeManager::Instance();
        lockedContainer->SetActive(themes && themes->IsThemeLocked(theme));
    }
    if (coinsAmountText) {
        coinsAmountText->SetText(std::to_string(theme.coinsToUnlock));
    }
}

void ThemeListItem::SetSelected(bool selected) {
    if (borderImage) {
        borderImage->SetColor(selected ? borderSelectedColor : borderNormalColor);
    }
}

}  // namespace Bramwick
