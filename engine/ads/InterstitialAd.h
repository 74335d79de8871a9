#pragma once

#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen ad shown between pieces of content; the viewer closes it when they like.
class InterstitialAd : public FullScreenAd {
  public:
    InterstitialAd(LoadKey, AdService& service, std::string unitId)
        : FullScreenAd(service, std::move(unitId), "Interstitial") {}

    // Gets the ad, or null and the reason there is none.
    static void Load(AdService& service, const std::string& unitId, const AdRequest& /*request*/,
                     LoadCallback<InterstitialAd> callback) {
        FullScreenAd::Load<InterstitialAd>(service, unitId, std::move(callback));
    }
    void Show() { Present({}); }
};

}  // namespace engine
