/*
 * Reads three numbers when shown and uses the last two when hidden, to play the coin flight. It
 * changes no balance itself.
 */
#include "game/UI/RewardAdGrantedPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Manager/CoinManager.h"

namespace Ferlo {

namespace {

// Element `index` of the input as an int; 0 (logged) when it is missing or of another type.
int IntAt(const std::vector<std::any>& data, size_t index) {
    if (const int* value = Popup::DataAt<int>(data, index)) {
        return *value;
    }
    engine::Log::Error("[RewardAdGrantedPopup] Input " + std::to_string(index) + " is not a number of coins");
    return 0;
}

}  // namespace

// Order matters: inputs 50, 100, 150 show "+ 50" and later count from 100 to 150.
void RewardAdGrantedPopup::OnShowing(const std::vector<std::any>& inData) {
    coinsRewarded = IntAt(inData, 0);
    animateFromCoins = IntAt(inData, 1);
    animateToCoins = IntAt(inData, 2);
    if (engine::Text* text = coinsRewardedText.Get()) {
        text->SetText("+ " + std::to_string(coinsRewarded));
    }
    if (engine::RectTransform* marker = coinMarker.Get()) {
        // The previous hide switched the marker off, so a popup shown again needs it back.
        marker->GetGameObject().SetActive(true);
    }
}

void RewardAdGrantedPopup::OnHiding() {
    Popup::OnHiding();
    engine::RectTransform* marker = coinMarker.Get();
    if (!marker) {
        return;
    }
    if (CoinManager* coins = CoinManager::Instance()) {
        // The same marker five times: each entry is the start of one coin, so they all leave from
        // one spot.
        const std::vector<engine::RectTransform*> from(FlyingCoins, marker);
        coins->DoAnimateCoin(animateFromCoins, animateToCoins, from);
    }
    // Only after the flight has been started from it.
    marker->GetGameObject().SetActive(false);
}

}  // namespace Ferlo
