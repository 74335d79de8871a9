/*
 * Drives an ad that can be shown once: Ready becomes Showing when the overlay opens and Used when
 * it closes, while Destroyed can follow any state and is final. What happens in the overlay and in
 * Present reaches the handlers through Raise, which posts it to the service and checks for
 * Destroyed again on arrival.
 */
#include "engine/ads/FullScreenAd.h"

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdService.h"

namespace engine {

FullScreenAd::FullScreenAd(AdService& service, std::string unitId, std::string format)
    : service(service), unitId(std::move(unitId)), format(std::move(format)) {}

void FullScreenAd::Destroy() {
    if (state == State::Destroyed) {
        return;
    }
    // Set first, so events already posted are dropped when they come due.
    state = State::Destroyed;
    OnAdPaid.RemoveAllListeners();
    OnAdImpressionRecorded.RemoveAllListeners();
    OnAdClicked.RemoveAllListeners();
    OnAdFullScreenContentOpened.RemoveAllListeners();
    OnAdFullScreenContentClosed.RemoveAllListeners();
    OnAdFullScreenContentFailed.RemoveAllListeners();
    if (AdOverlay* open = overlay.Get()) {
        // Dismiss and not Close, so that onClose does not run for an ad that is being released.
        open->Dismiss();
    }
}

// Requires an ad owned by a shared_ptr, as Load creates it; shared_from_this throws otherwise. The
// delay of 0 still means a later frame.
void FullScreenAd::Raise(std::function<void(FullScreenAd&)> event) {
    // The handlers may drop the last reference to this ad (a reload replaces it); the event keeps it alive.
    service.Post(0, [self = shared_from_this(), event = std::move(event)] {
        if (self->state != State::Destroyed) {
            event(*self);
        }
    });
}

void FullScreenAd::Fail(std::string message) {
    Raise([error = AdError{std::move(message)}](FullScreenAd& ad) {
        ad.OnAdFullScreenContentFailed.Invoke(error);
    });
}

void FullScreenAd::Present(std::function<void()> onEarned) {
    switch (state) {
        case State::Destroyed:
            return;
        case State::Showing:
            Fail("The ad is already showing.");
            return;
        case State::Used:
            Fail("The ad has already been shown.");
            return;
        case State::Ready:
            break;
    }
    // Spent before the attempt: an ad that fails to open cannot be retried, and a second try
    // reports that it was already shown.
    state = State::Used;
    const AdSettings& settings = service.Settings();
    if (settings.failToOpen) {
        Fail("The ad failed to open full screen content.");
        return;
    }
    state = State::Showing;
    // An empty function marks an ad without a reward; the overlay then gets 0 seconds and shows no
    // countdown.
    const bool rewarded = static_cast<bool>(onEarned);
    AdOverlay& open = AdOverlay::Open(
        service.GetScene(), {format, rewarded ? settings.rewardSeconds : 0, settings.autoCloseSeconds});
    overlay = &open;
    // Weak, so the overlay does not keep a dropped ad alive; its callbacks then do nothing.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    open.onClicked = [weak] {
        if (auto self = weak.lock()) {
            self->Raise([](FullScreenAd& ad) { ad.OnAdClicked.Invoke(); });
        }
    };
    open.onEarned = [weak, onEarned = std::move(onEarned)] {
        if (auto self = weak.lock()) {
            self->Raise([onEarned](FullScreenAd&) { onEarned(); });
        }
    };
    open.onClose = [weak] {
        if (auto self = weak.lock()) {
            // Changes at once, while the closed event follows in a later frame, so its handlers
            // already see IsShowing() as false.
            self->state = State::Used;
            self->Raise([](FullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); });
        }
    };
    // A copy, so settings changed before the event is delivered do not alter what this impression
    // earned.
    const AdValue value{settings.paidValueMicros, settings.currencyCode};
    Raise([](FullScreenAd& ad) { ad.OnAdFullScreenContentOpened.Invoke(); });
    Raise([](FullScreenAd& ad) { ad.OnAdImpressionRecorded.Invoke(); });
    Raise([value](FullScreenAd& ad) { ad.OnAdPaid.Invoke(value); });
}

}  // namespace engine
