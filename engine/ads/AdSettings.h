#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How the stand-in ad network behaves. Every path an app must handle (no fill, slow loads, an ad that fails
// to open, a viewer who closes a rewarded ad early) is a setting, so tests and demos can choose it.
struct AdSettings {
    // Chance that a load returns an ad (0: every load fails with no fill, 1: every load fills).
    float fillRate = 1;
    // Seconds of real time before a load's callback arrives.
    float loadSeconds = 0.5f;
    // Showing fails with a "failed to open" event instead of opening.
    bool failToOpen = false;
    // Seconds a rewarded ad must stay open before the reward is granted.
    float rewardSeconds = 5;
    // Above 0: an open ad closes itself after this many seconds, as if the viewer had closed it (for
    // unattended runs such as autoplay). 0: only the close button closes it.
    float autoCloseSeconds = 0;
    // What each impression earns.
    int64_t paidValueMicros = 2500;
    std::string currencyCode = "USD";
    // The reward every rewarded unit is configured with.
    std::string rewardType = "coins";
    double rewardAmount = 10;
    // Screen pixels per density-independent unit, for the banner's height.
    float pixelsPerUnit = 2.625f;
    // Seeds the fill draws, so a run with a fill rate between 0 and 1 is repeatable.
    uint32_t seed = 1;
};

}  // namespace engine
