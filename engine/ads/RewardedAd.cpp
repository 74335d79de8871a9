#include "engine/ads/RewardedAd.h"

#include "engine/ads/AdService.h"

namespace engine {

void RewardedAd::Load(AdService& service, const std::string& unitId, const AdRequest& /*request*/,
                      LoadCallback callback) {
    service.RequestAd(unitId,
                      [&service, unitId, callback = std::move(callback)](std::optional<AdError> error) {
                          if (error) {
                              callback(nullptr, std::move(error));
                              return;
                          }
                          callback(std::make_shared<RewardedAd>(Key{}, service, unitId), std::nullopt);
                      });
}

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
