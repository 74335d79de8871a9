/*
 * Drives the ads manager and the rewarded-ad button in a small scene with a simulated ad network.
 * Start configures the network, builds both and runs one frame; WaitForLoad then steps 0.55 s,
 * just past the 0.5 s a load takes. Logged empties the log as it reads it, so a bare call before
 * an action drops earlier lines and the next check sees just what the action wrote. Tests edit
 * `network` before Start and Network() after it.
 */
#include "AdsFixture.h"

namespace {

using namespace ads_test;
using testing::ElementsAre;
using testing::IsEmpty;

using AdmobManagerTest = AdsFixture;

// The banner height is 62 units times 2.625 pixels, 162.75, rounded to 163.
TEST_F(AdmobManagerTest, StartingRequestsTheBannerAndAnInterstitialButNoRewardedAd) {
    Start();
    EXPECT_EQ(ads->bannerState, AdmobManager::AdState::Showing);
    EXPECT_TRUE(ads->BannerAdIsLoaded());
    // The adaptive banner of a 1080-pixel-wide phone at 2.625 pixels per unit: 62 of its 411 units.
    EXPECT_FLOAT_EQ(ads->GetBannerAdHeight(), 163);
    // The request is out, but its answer takes 0.5 s, so there is no ad object until WaitForLoad
    // has run.
    EXPECT_EQ(ads->interstitialAd, nullptr);
    WaitForLoad();
    ASSERT_NE(ads->interstitialAd, nullptr);
    EXPECT_TRUE(ads->interstitialAd->CanShowAd());
    EXPECT_TRUE(ads->bannerView->IsVisible());
    EXPECT_EQ(ads->rewardedAd, nullptr);
    EXPECT_EQ(AdmobManager::Instance(), ads);
}

// BannerAdIsLoaded turns false while the banner is merely hidden. The view survives that, and
// ShowBanner brings it back without waiting for another load.
TEST_F(AdmobManagerTest, TheBannerIsHiddenAndShownAgain) {
    Start();
    WaitForLoad();
    ads->HideBanner();
    EXPECT_EQ(ads->bannerState, AdmobManager::AdState::Hiden);
    EXPECT_FALSE(ads->BannerAdIsLoaded());
    EXPECT_FALSE(ads->bannerView->IsVisible());
    ads->ShowBanner();
    EXPECT_TRUE(ads->BannerAdIsLoaded());
    EXPECT_TRUE(ads->bannerView->IsVisible());
    const std::pair<AdmobManager::AdState, const char*> names[] = {
        {AdmobManager::AdState::None, "None"},
        {AdmobManager::AdState::Loaded, "Loaded"},
        {AdmobManager::AdState::Showing, "Showing"},
        {AdmobManager::AdState::Hiden, "Hiden"}};
    for (const auto& [state, name] : names) {
        EXPECT_STREQ(AdmobManager::StateName(state), name);
    }
}

TEST_F(AdmobManagerTest, AnInterstitialIsShownWithEveryEventLoggedAndThenReplaced) {
    Start();
    WaitForLoad();
    // Kept to show that the ad loaded later is a different one.
    const auto first = ads->interstitialAd;
    Logged();
    EXPECT_TRUE(ads->ShowInstersAd());
    h.Step();
    // A tap on the panel is what produces the click line in the log.
    h.Tap(h.Find("AdOverlay/Panel"));
    h.Step();
    CloseAd();
    EXPECT_THAT(Logged(),
                ElementsAre("I Showing interstitial ad.", "I Interstitial ad full screen content opened.",
                            "I Interstitial ad recorded an impression.", "I Interstitial ad paid 2500 USD.",
                            "I Interstitial ad was clicked.", "I Interstitial ad full screen content closed.",
                            "I Interstitial Ad full screen content closed."));
    // Closing clears the used ad, and the replacement arrives after the usual load time without a
    // request from the test.
    EXPECT_EQ(ads->interstitialAd, nullptr);
    WaitForLoad();
    ASSERT_NE(ads->interstitialAd, nullptr);
    EXPECT_NE(ads->interstitialAd, first);
    EXPECT_TRUE(ads->ShowInstersAd());
}

TEST_F(AdmobManagerTest, WithoutAnInterstitialTheNextLevelJustGoesOn) {
    // No WaitForLoad here: after a single frame the first interstitial is still loading.
    Start();
    Logged();
    EXPECT_FALSE(ads->ShowInstersAd());
    EXPECT_THAT(Logged(), ElementsAre("E Interstitial ad is not ready yet."));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AdmobManagerTest, AFailedFirstInterstitialLoadIsNotRetried) {
    // Set before Start, because the first request goes out as the manager starts.
    network.fillRate = 0;
    Start();
    WaitForLoad();
    EXPECT_THAT(Logged(), testing::Contains("E interstitial ad failed to load an ad with error : No fill."));
    // From here a load would succeed, so the ad still being null after ten seconds shows that none
    // was requested.
    Network().fillRate = 1;
    h.StepSeconds(10);
    EXPECT_EQ(ads->interstitialAd, nullptr);
    for (int level = 0; level < 3; ++level) {
        // The first pass also shows that nothing was logged during the ten seconds.
        EXPECT_FALSE(ads->ShowInstersAd());
        EXPECT_THAT(Logged(), ElementsAre("E Interstitial ad is not ready yet."));
    }
}

TEST_F(AdmobManagerTest, AnInterstitialThatFailsToOpenIsLoggedTwiceAndReplaced) {
    Start();
    WaitForLoad();
    Network().failToOpen = true;
    Logged();
    // The result is true even though the ad then fails to open; the failure is reported through
    // the log.
    EXPECT_TRUE(ads->ShowInstersAd());
    h.Step();
    const std::string failed =
        "E Interstitial ad failed to open full screen content with error : The ad failed to open full screen "
        "content.";
    EXPECT_THAT(Logged(), ElementsAre("I Showing interstitial ad.", failed, failed));
    // Unlike a failed load, a failed opening leads to a new request.
    WaitForLoad();
    EXPECT_NE(ads->interstitialAd, nullptr);
}

TEST_F(AdmobManagerTest, TheRewardedButtonShowsWhileARewardedAdIsReady) {
    Start();
    EXPECT_FALSE(ButtonShown());
    ads->LoadRewardAd();
    h.Step();
    // Requesting an ad is not enough; the button waits for the load to finish.
    EXPECT_FALSE(ButtonShown());
    WaitForLoad();
    EXPECT_TRUE(ButtonShown());

    // Opening the ad hides the button; closing it early pays nothing and loads the next one.
    Logged();
    h.Tap(button->GetGameObject());
    ASSERT_NE(Overlay(), nullptr);
    h.Step();
    EXPECT_FALSE(ButtonShown());
    CloseAd();
    EXPECT_THAT(Logged(), ElementsAre("I Rewarded ad full screen content opened.",
                                      "I Rewarded ad recorded an impression.", "I Rewarded ad paid 2500 USD.",
                                      "I Rewarded ad full screen content closed.",
                                      "I Rewarded Ad full screen content closed."));
    EXPECT_FALSE(ButtonShown());
    WaitForLoad();
    EXPECT_TRUE(ButtonShown());
}

TEST_F(AdmobManagerTest, TappingWhileAReplacementLoadsDoesNothing) {
    Start();
    ads->LoadRewardAd();
    WaitForLoad();
    // A new level replaces the ready ad; the button stays while the new one loads.
    ads->LoadRewardAd();
    EXPECT_TRUE(ButtonShown());
    h.Tap(button->GetGameObject());
    h.Step();
    EXPECT_EQ(Overlay(), nullptr);
    WaitForLoad();
    h.Tap(button->GetGameObject());
    EXPECT_NE(Overlay(), nullptr);
}

TEST_F(AdmobManagerTest, OnlyTheLatestRewardedLoadCounts) {
    Start();
    ads->LoadRewardAd();
    h.StepSeconds(LoadSeconds / 2);
    ads->LoadRewardAd();
    // Now at 0.55 s: the first request was due at 0.5 s, the second, made at 0.25 s, is due at
    // 0.75 s.
    h.StepSeconds(LoadSeconds / 2 + 0.05f);
    // The first load has answered, but it was superseded.
    EXPECT_EQ(ads->rewardedAd, nullptr);
    EXPECT_FALSE(ButtonShown());
    WaitForLoad();
    ASSERT_NE(ads->rewardedAd, nullptr);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(AdmobManagerTest, AFailedRewardedLoadHidesTheButton) {
    Start();
    ads->LoadRewardAd();
    // The button is up at this point, so the failing load has something to hide.
    WaitForLoad();
    Network().fillRate = 0;
    Logged();
    ads->LoadRewardAd();
    WaitForLoad();
    EXPECT_FALSE(ButtonShown());
    EXPECT_THAT(Logged(), ElementsAre("E Rewarded ad failed to load an ad with error : No fill."));
    h.StepSeconds(10);
    EXPECT_EQ(ads->rewardedAd, nullptr);
}

// With no button to show or hide, both outcomes of a load must get by on a log line. ButtonShown
// can't be used here, since it goes through the button pointer.
TEST_F(AdmobManagerTest, WithoutAButtonTheManagerSaysSo) {
    Start(false);
    ads->LoadRewardAd();
    WaitForLoad();
    EXPECT_THAT(Logged(), testing::Contains("I AdLoad, 激励按钮是Null, Loaded"));
    Network().fillRate = 0;
    ads->LoadRewardAd();
    WaitForLoad();
    EXPECT_THAT(Logged(), testing::Contains("I Failed, 激励按钮是Null, Loaded"));
}

TEST_F(AdmobManagerTest, ADelayedRewardedLoadWaitsFiveSeconds) {
    Start();
    Logged();
    ads->DelayLoadRewardedAd();
    EXPECT_THAT(Logged(), ElementsAre("I 延迟加载激励广告5000毫秒。。。。。。。。。。。。。。。。。。"));
    // Still hidden at 4.9 s and shown by 5.55 s: with a 0.5 s load, the request falls between
    // about 4.4 and 5.05 s.
    h.StepSeconds(4.9f);
    EXPECT_FALSE(ButtonShown());
    h.StepSeconds(0.1f);
    WaitForLoad();
    EXPECT_TRUE(ButtonShown());
}

// Start isn't called, so no manager is built. When tests share a process, this also notices an
// instance left over from an earlier one.
TEST_F(AdmobManagerTest, NoManagerIsNoManager) {
    EXPECT_EQ(AdmobManager::Instance(), nullptr);
}

}  // namespace
