#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Popup/Popup.h"

namespace Bramwick {

// "unlock_theme": offers a locked theme for its price. Input: [the theme's list picture (engine::Sprite), the
// price (int), the theme's name (std::string)]. Its buttons close it through the popup base: a confirming
// close buys the theme, a cancelling one leaves everything as it was (the opener's callback tells them
// apart).
class UnlockThemePop : public Ferlo::Popup {
  public:
    // Configured.
    engine::Handle<engine::Image> listItemImage;
    engine::Handle<engine::Text> costText;
    // The offer's line, naming the theme.
    engine::Handle<engine::Text> nameText;

    void OnShowing(const std::vector<std::any>& inData) override;
};

}  // namespace Bramwick
