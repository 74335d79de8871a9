/*
 * Requests a unit from the service and turns the answer into either a new shared ad or null with
 * the error, passed to the caller's callback when the load delay has run out.
 */
#include "engine/ads/InterstitialAd.h"

#include "engine/ads/AdService.h"

namespace engine {

void InterstitialAd::Load(AdService& service, const std::string& unitId, const AdRequest& /*request*/,
                          LoadCallback callback) {
    service.RequestAd(unitId,
                      [&service, unitId, callback = std::move(callback)](std::optional<AdError> error) {
                          if (error) {
                              callback(nullptr, std::move(error));
                              return;
                          }
                          callback(std::make_shared<InterstitialAd>(Key{}, service, unitId), std::nullopt);
                      });
}

}  // namespace engine
