#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdReward.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen ad that grants a reward once the viewer has watched it long enough; closing it earlier
// grants nothing.
class RewardedAd : public FullScreenAd {
    // Only Load makes ads.
    struct Key {
        explicit Key() = default;
    };

  public:
    RewardedAd(Key, AdService& service, std::string unitId)
        : FullScreenAd(service, std::move(unitId), "Rewarded") {}

    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    static void Load(AdService& service, const std::string& unitId, const AdRequest& request,
                     LoadCallback callback);
    // The reward callback runs at most once, before the ad's closed event.
    void Show(std::function<void(AdReward)> onUserEarnedReward);
};

}  // namespace engine
