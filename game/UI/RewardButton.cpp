/*
 * A tap either asks for an ad or, in test mode, pays at once. Both the crediting and the popup
 * happen in OnRewardGranted, so a tap outside test mode pays nothing by itself.
 */
#include "game/UI/RewardButton.h"

#include <any>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/ui/Button.h"
#include "game/Admob/AdmobManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"

namespace Ferlo {

void RewardButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnClick.AddListener(engine::Bind(this, &RewardButton::OnClick));
    }
    // Whatever shows the button outside test mode must do so after Awake, or this hides it again.
    GetGameObject().SetActive(false);
    if (testMode) {
        GetGameObject().SetActive(true);
    }
}

void RewardButton::OnClick() {
    if (testMode) {
        OnRewardGranted({}, 0);
        return;
    }
    if (AdmobManager* ads = AdmobManager::Instance()) {
        ads->ShowRewardAd();
    }
}

void RewardButton::OnRewardGranted(const std::string& /*rewardId*/, double /*rewardAmountGranted*/) {
    GamePlayController* game = GamePlayController::Instance();
    if (!game) {
        return;
    }
    // Read before crediting, as the popup needs the balance from both sides of the payment.
    const int before = game->Coins;
    game->GiveActualCoins(rewardAmount, false);
    const int after = game->Coins;
    if (PopsManager* pops = PopsManager::Instance()) {
        // The popup reads these by position and as int: reward, before, after. Changing the order
        // or a type breaks its display.
        pops->ShowPop(PopupIds::RewardAdGranted, {std::any(rewardAmount), std::any(before), std::any(after)});
    }
}

}  // namespace Ferlo
