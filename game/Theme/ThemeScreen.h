#pragma once

#include <any>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/Theme/ObjectPool.h"
#include "game/Theme/Theme.h"
#include "game/UI/Screen.h"

namespace Bramwick {

// The list of themes: a tap on a free or bought theme makes it the active one, a tap on a locked one offers
// it for coins ("unlock_theme"), and a purchase activates the theme at once.
class ThemeScreen : public Ferlo::Screen {
  public:
    // Configured.
    // An inactive object carrying a ThemeListItem, built by a prefab.
    engine::Handle<engine::GameObject> themeListItemTemplate;
    engine::Handle<engine::RectTransform> themeListContainer;

    // State.
    std::unique_ptr<ObjectPool> themeListItemPool;

    void Init() override;
    void ShowScreen(bool back, bool immediate) override;

    // One list item per theme, in list order, the active one marked.
    void UpdateUI();
    void OnThemeListItemSelected(int index, const std::any& data);
    // Buys a locked theme with coins and activates it; a balance short of the price opens
    // "not_enough_coins" instead.
    void UnlockTheme(const Theme& theme);

  private:
    void MakeListItemPool();
    void OfferForCoins(int index, const Theme& theme);
};

}  // namespace Bramwick
