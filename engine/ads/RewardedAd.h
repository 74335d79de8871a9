#pragma once

#include <functional>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdReward.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen ad that grants a reward once the viewer has watched it long enough; closing it earlier
// grants nothing.
class RewardedAd : public FullScreenAd {
  public:
    RewardedAd(LoadKey, AdService& service, std::string unitId)
        : FullScreenAd(service, std::move(unitId), "Rewarded") {}

    // Gets the ad, or null and the reason there is none.
    static void Load(AdService& service, const std::string& unitId, const AdRequest& /*request*/,
                     LoadCallback<RewardedAd> callback) {
        FullScreenAd::Load<RewardedAd>(service, unitId, std::move(callback));
    }
    // The reward callback runs at most once, before the ad's closed event.
    void Show(std::function<void(AdReward)> onUserEarnedReward);
};

}  // namespace engine
