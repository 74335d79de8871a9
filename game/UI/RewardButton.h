#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ferlo {

// The button that asks for a rewarded video. It stays hidden until the ads manager has a rewarded ad ready.
// In test mode it is always visible and pays without an ad.
class RewardButton : public engine::Component {
  public:
    // Configured: what a tap pays in test mode, and test mode itself.
    int rewardAmount = 0;
    bool testMode = false;

    void OnClick();
    // Credits rewardAmount and opens the reward popup; the arguments are not used.
    void OnRewardGranted(const std::string& rewardId, double rewardAmountGranted);

  protected:
    void Awake() override;
};

}  // namespace Ferlo
