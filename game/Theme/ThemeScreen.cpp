/*
 * Fills a scrolling list with one pooled item per theme and turns taps on those items into theme
 * changes or purchases. A tap arrives as an index: an unlocked theme is activated directly, while
 * a locked one goes through a confirmation popup whose callback performs the purchase. The theme
 * manager owns the themes and the active index, so the list is refilled from it after each change
 * made here.
 */
#include "game/Theme/ThemeScreen.h"

#include <vector>

#include "engine/core/Bind.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Save/SaveDataManager.h"
#include "game/Theme/ThemeListItem.h"
#include "game/Theme/ThemeManager.h"

namespace Bramwick {

void ThemeScreen::Init() {
    Screen::Init();
    MakeListItemPool();
}

// The list items are pooled by deactivation, idle ones parked in the list itself.
void ThemeScreen::MakeListItemPool() {
    if (themeListItemTemplate && themeListContainer) {
        themeListItemPool = std::make_unique<ObjectPool>(*themeListItemTemplate, 1, *themeListContainer,
                                                         ObjectPool::PoolBehaviour::Activation);
    }
}

void ThemeScreen::ShowScreen(bool back, bool immediate) {
    Screen::ShowScreen(back, immediate);
    // Coming back to this screen keeps the scroll position; only a forward visit starts at the
    // top.
    if (!back && themeListContainer) {
        themeListContainer->SetAnchoredPosition({0, 0});
    }
    UpdateUI();
}

void ThemeScreen::UpdateUI() {
    const ThemeManager* themes = ThemeManager::Instance();
    if (!themeListItemPool || !themes || !themeListContainer) {
        return;
    }
    // Items from the last refresh go back first; otherwise each refresh would add a second set
    // beside them.
    themeListItemPool->ReturnAllObjectsToPool();
    const std::vector<Theme>& list = themes->Themes();
    for (size_t i = 0; i < list.size(); ++i) {
        auto* item = themeListItemPool->GetObject<ThemeListItem>(*themeListContainer);
        if (!item) {
            continue;
        }
        const int index = static_cast<int>(i);
        item->Setup(list[i]);
        item->SetSelected(index == themes->ActiveThemeIndex());
        // A pooled item may have stood for another theme before, so its index and click handler
        // are set on every refresh.
        item->Index = index;
        item->OnListItemClicked = engine::Bind(this, &ThemeScreen::OnThemeListItemSelected);
    }
}

void ThemeScreen::OnThemeListItemSelected(int index, const std::any& /*data*/) {
    ThemeManager* themes = ThemeManager::Instance();
    // Taps during a background cross-fade are dropped.
    if (!themes || themes->bgAniming || index < 0 || index >= static_cast<int>(themes->Themes().size())) {
        return;
    }
    const Theme& theme = themes->Themes()[static_cast<size_t>(index)];
    if (themes->IsThemeLocked(theme)) {
        OfferForCoins(index, theme);
        return;
    }
    themes->SetActiveTheme(theme);
    UpdateUI();
}

void ThemeScreen::OfferForCoins(int index, const Theme& theme) {
    Ferlo::PopsManager* pops = Ferlo::PopsManager::Instance();
    if (!pops) {
        return;
    }
    // The popup answers later, when this screen may be gone. The callback therefore holds a handle
    // and an index rather than a raw pointer and a theme reference, and checks both again before
    // buying.
    engine::Handle<ThemeScreen> self(this);
    pops->ShowPop(
        Ferlo::PopupIds::UnlockTheme, {theme.listItemImage, theme.coinsToUnlock, theme.name},
        [self, index](bool cancelled, const std::vector<std::any>* /*outData*/) {
            const ThemeManager* themes = ThemeManager::Instance();
            if (cancelled || !self || !themes || index >= static_cast<int>(themes->Themes().size())) {
                return;
            }
            self->UnlockTheme(themes->Themes()[static_cast<size_t>(index)]);
        });
}

void ThemeScreen::UnlockTheme(const Theme& theme) {
    Ferlo::GamePlayController* controller = Ferlo::GamePlayController::Instance();
    ThemeManager* themes = ThemeManager::Instance();
    if (!controller || !themes) {
        return;
    }
    // The balance is checked on acceptance, not when the offer opens. A balance equal to the price
    // is enough: 300 coins against a price of 300 leave 0.
    if (theme.coinsToUnlock > controller->Coins) {
        if (Ferlo::PopsManager* pops = Ferlo::PopsManager::Instance()) {
            pops->ShowPop(Ferlo::PopupIds::NotEnoughCoins);
        }
        return;
    }
    // The controller's balance is reduced first, because the coin manager is then given that
    // result.
    controller->Coins -= theme.coinsToUnlock;
    if (Ferlo::CoinManager* coins = Ferlo::CoinManager::Instance()) {
        coins->SetCoinsAmount(controller->Coins);
    }
    themes->UnlockTheme(theme);
    themes->SetActiveTheme(theme);
    // The spend and the unlock reach the file together, at once: a crash now loses neither.
    Ferlo::SaveDataManager::SaveAtOnce();
    UpdateUI();
}

}  // namespace Bramwick
