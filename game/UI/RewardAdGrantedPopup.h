#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Popup/Popup.h"

namespace Ferlo {

// Tells the player what a rewarded video earned. The coins are already credited; closing the popup flies
// them into the counter, counting it up from the balance before to the balance after.
class RewardAdGrantedPopup : public Popup {
  public:
    // Coins that fly when the popup closes.
    static constexpr int FlyingCoins = 5;

    // Configured.
    engine::Handle<engine::Text> coinsRewardedText;
    // Where the coin flight starts.
    engine::Handle<engine::RectTransform> coinMarker;

    // From the input data: coins rewarded, balance before, balance after.
    int coinsRewarded = 0;
    int animateFromCoins = 0;
    int animateToCoins = 0;

    // Bound to the claim button.
    void OnClaimButtonClicked() { Hide(false); }

    void OnShowing(const std::vector<std::any>& inData) override;
    void OnHiding() override;
};

}  // namespace Ferlo
