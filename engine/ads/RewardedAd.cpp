/*
 * Fixes the reward from the settings at the moment of showing. Present always receives a non-empty
 * function, so the countdown runs even without a reward callback.
 */
#include "engine/ads/RewardedAd.h"

#include "engine/ads/AdService.h"

namespace engine {

void RewardedAd::Show(std::function<void(AdReward)> onUserEarnedReward) {
    const AdSettings& settings = Service().Settings();
    AdReward reward{settings.rewardType, settings.rewardAmount};
    Present([reward = std::move(reward), onUserEarnedReward = std::move(onUserEarnedReward)] {
        if (onUserEarnedReward) {
            onUserEarnedReward(reward);
        }
    });
}

}  // namespace engine
