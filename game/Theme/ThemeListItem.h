#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Theme/Theme.h"
#include "game/UI/ClickableListItem.h"

namespace Bramwick {

// One theme in the theme list: its picture and name, its price under a lock while it must be bought, and a
// border that marks the active theme.
class ThemeListItem : public Ferlo::ClickableListItem {
  public:
    // Configured.
    engine::Handle<engine::Image> themeImage;
    engine::Handle<engine::Text> themeNameText;
    engine::Handle<engine::Graphic> borderImage;
    engine::Color borderNormalColor{1, 1, 1, 0};
    engine::Color borderSelectedColor{1, 1, 1, 1};
    engine::Handle<engine::GameObject> lockedContainer;
    engine::Handle<engine::Text> coinsAmountText;

    void Setup(const Theme& theme);
    void SetSelected(bool selected);
};

}  // namespace Bramwick
