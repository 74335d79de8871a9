#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen ad shown between pieces of content; the viewer closes it when they like.
class InterstitialAd : public FullScreenAd {
    // Only Load makes ads.
    struct Key {
        explicit Key() = default;
    };

  public:
    InterstitialAd(Key, AdService& service, std::string unitId)
        : FullScreenAd(service, std::move(unitId), "Interstitial") {}

    // Gets the ad, or null and the reason there is none.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    static void Load(AdService& service, const std::string& unitId, const AdRequest& request,
                     LoadCallback callback);
    void Show() { Present({}); }
};

}  // namespace engine
