#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdService.h"
#include "engine/ads/AdValue.h"
#include "engine/core/Object.h"
#include "engine/ui/CallbackList.h"

namespace engine {

class AdOverlay;

// What interstitial and rewarded ads share: a loaded ad can be shown once, as a full-screen overlay, and
// raises its events through the service (on the main thread, from the next frame on). An ad object must not
// outlive its scene.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    // An ad dropped without Destroy() while it shows leaves its overlay up until the viewer closes it.
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Events, each with any number of handlers, run in the order they were added.
    CallbackList<AdValue> OnAdPaid;
    CallbackList<> OnAdImpressionRecorded;
    CallbackList<> OnAdClicked;
    CallbackList<> OnAdFullScreenContentOpened;
    CallbackList<> OnAdFullScreenContentClosed;
    CallbackList<AdError> OnAdFullScreenContentFailed;

    const std::string& AdUnitId() const { return unitId; }
    // Loaded, not shown yet and not destroyed: showing now will open it.
    bool CanShowAd() const { return state == State::Ready; }
    bool IsShowing() const { return state == State::Showing; }
    // Releases the ad: its handlers are dropped, no further event arrives, an open overlay goes away.
    void Destroy();

  protected:
    // Only Load makes ads: the constructors of the ad kinds take this, which nobody else can make.
    struct LoadKey {
        explicit LoadKey() = default;
    };
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

    FullScreenAd(AdService& service, std::string unitId, std::string format);

    // Asks the network for an ad of the unit; the callback gets a new ad of kind Ad, or null and the reason
    // there is none.
    template <class Ad>
    static void Load(AdService& service, const std::string& unitId, LoadCallback<Ad> callback);

    // Opens the overlay, or raises "failed to open" when the ad cannot be shown. onEarned (rewarded ads) runs
    // once the viewer has watched for the configured time, before the ad closes.
    void Present(std::function<void()> onEarned);
    // Runs an event's handlers in a later frame, unless the ad has been destroyed by then.
    void Raise(std::function<void(FullScreenAd&)> event);
    AdService& Service() const { return service; }

  private:
    enum class State { Ready, Showing, Used, Destroyed };

    void Fail(std::string message);

    AdService& service;
    std::string unitId;
    std::string format;
    State state = State::Ready;
    Handle<AdOverlay> overlay;
};

template <class Ad>
void FullScreenAd::Load(AdService& service, const std::string& unitId, LoadCallback<Ad> callback) {
    service.RequestAd(unitId,
                      [&service, unitId, callback = std::move(callback)](std::optional<AdError> error) {
                          if (error) {
                              callback(nullptr, std::move(error));
                              return;
                          }
                          callback(std::make_shared<Ad>(LoadKey{}, service, unitId), std::nullopt);
                      });
}

}  // namespace engine
