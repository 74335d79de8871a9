/*
 * Gives the ad tests a harness with its scene's ad service, a shortcut that loads an ad, and a
 * recorder that turns ad events into strings. Tests step the harness to let callbacks arrive, then
 * compare `events` with the sequence they expect.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/testing/Harness.h"

namespace ads_test {

inline constexpr const char* UnitId = "lw-pub-1234/5678";

// A harness whose ad network loads in 0.5 s and pays 2500 micro-dollars per impression.
class AdFixture : public testing::Test {
  protected:
    AdFixture() : ads(h.GetScene().Service<engine::AdService>()) {
        engine::Log::SetEchoToStderr(false);
        h.CreateCanvas();
    }
    // The echo switch is static and outlives the fixture, so it is turned back on for the tests
    // that follow.
    ~AdFixture() override { engine::Log::SetEchoToStderr(true); }

    template <class Ad>
    std::shared_ptr<Ad> LoadNow() {
        std::shared_ptr<Ad> loaded;
        Ad::Load(ads, UnitId, {},
                 [&](std::shared_ptr<Ad> ad, std::optional<engine::AdError>) { loaded = ad; });
        // Steps a little past the load time, 0.55 s for a 0.5 s load. The callback writes to the
        // local `loaded`, so it has to run before this function returns.
        h.StepSeconds(ads.Settings().loadSeconds + 0.05f);
        EXPECT_TRUE(loaded);
        return loaded;
    }

    // Records an ad's events in order.
    void Record(engine::FullScreenAd& ad) {
        ad.OnAdPaid.AddListener([this](engine::AdValue v) {
            // Gives "paid 2500 USD" for 2500 micros in USD.
            events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        });
        ad.OnAdImpressionRecorded.AddListener([this] { events.push_back("impression"); });
        ad.OnAdClicked.AddListener([this] { events.push_back("clicked"); });
        ad.OnAdFullScreenContentOpened.AddListener([this] { events.push_back("opened"); });
        ad.OnAdFullScreenContentClosed.AddListener([this] { events.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.AddListener(
            [this](engine::AdError e) { events.push_back("failed: " + e.message); });
    }

    engine::GameObject* Overlay() { return h.GetScene().FindObject("AdOverlay"); }

    // Declared ahead of `ads`, which is initialised from this harness's scene.
    engine::Harness h;
    engine::AdService& ads;
    std::vector<std::string> events;
};

}  // namespace ads_test
