/*
 * Takes full-screen ads through loading, showing, earning a reward, closing and destruction by
 * tapping the objects of the overlay. Show puts the overlay up at once, but its events arrive with
 * the next frame, so the tests step before they read `events`. An ad that opens reports opened,
 * impression and paid in that order, and closed comes after any click or reward.
 */
#include "AdFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace ads_test;
using testing::ElementsAre;
using testing::IsEmpty;

using FullScreenAdTest = AdFixture;

TEST_F(FullScreenAdTest, AnInterstitialOpensOverEverythingAndClosesOnTheCross) {
    auto ad = LoadNow<engine::InterstitialAd>();
    Record(*ad);
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_THAT(events, IsEmpty());
    h.Step();
    EXPECT_THAT(events, ElementsAre("opened", "impression", "paid 2500 USD"));

    h.Tap(h.Find("AdOverlay/Panel"));
    h.Step();
    h.Tap(h.Find("AdOverlay/Close"));
    h.Step();
    EXPECT_THAT(events, ElementsAre("opened", "impression", "paid 2500 USD", "clicked", "closed"));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(ad->IsShowing());
}

TEST_F(FullScreenAdTest, NothingBelowAnOpenAdCanBeTouched) {
    engine::GameObject& below = h.GetScene().CreateObject("Below", h.GetScene().FindObject("Canvas"));
    below.Transform().SetSizeDelta({1080, 1920});
    below.AddComponent<engine::Image>();
    int clicks = 0;
    below.AddComponent<engine::Button>().OnClick.AddListener([&] { ++clicks; });
    auto ad = LoadNow<engine::InterstitialAd>();
    ad->Show();
    h.Step();
    // The same point is tapped again once the ad has closed. That second tap has to count, which
    // proves the button does lie under this point and that the ad was what blocked the first.
    h.Tap({540, 300});
    EXPECT_EQ(clicks, 0);
    h.Tap(h.Find("AdOverlay/Close"));
    h.Step();
    h.Tap({540, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(FullScreenAdTest, AnAdShowsOnlyOnce) {
    auto ad = LoadNow<engine::InterstitialAd>();
    Record(*ad);
    ad->Show();
    // This call fails without disturbing the open ad, and its failure is reported after the three
    // opening events. The third call, made after closing, fails with a different message.
    ad->Show();
    h.Step();
    h.Tap(h.Find("AdOverlay/Close"));
    h.Step();
    ad->Show();
    h.Step();
    EXPECT_THAT(events,
                ElementsAre("opened", "impression", "paid 2500 USD", "failed: The ad is already showing.",
                            "closed", "failed: The ad has already been shown."));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(FullScreenAdTest, AnAdThatFailsToOpenShowsNothing) {
    auto ad = LoadNow<engine::InterstitialAd>();
    Record(*ad);
    // Set after LoadNow, so the load succeeds and just the opening fails. The failed attempt uses
    // the ad up: CanShowAd is false afterwards.
    ads.Settings().failToOpen = true;
    ad->Show();
    EXPECT_EQ(Overlay(), nullptr);
    h.Step();
    EXPECT_THAT(events, ElementsAre("failed: The ad failed to open full screen content."));
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(FullScreenAdTest, ARewardedAdPaysOnlyAViewerWhoStaysForTheReward) {
    struct Case {
        float secondsOpen;
        bool earned;
    };
    // The two times lie on either side of the reward. At 1.5 s the status is still counting down
    // and closing pays nothing; at 5.2 s the reward has been earned.
    for (const Case c : {Case{1.5f, false}, Case{5.2f, true}}) {
        // Both rounds share the fixture's list, so the first round's events must go.
        events.clear();
        auto ad = LoadNow<engine::RewardedAd>();
        Record(*ad);
        ad->Show([this](engine::AdReward reward) {
            events.push_back("reward " + reward.type + " " + std::to_string(int(reward.amount)));
        });
        h.StepSeconds(c.secondsOpen);
        EXPECT_EQ(h.Find<engine::Text>("AdOverlay/Panel/Status").GetText(),
                  c.earned ? "Reward earned" : "Reward in 4 s");
        h.Tap(h.Find("AdOverlay/Close"));
        h.Step();
        std::vector<std::string> expected = {"opened", "impression", "paid 2500 USD"};
        // The reward is due before the tap on the cross, so its event belongs ahead of "closed".
        if (c.earned) {
            expected.push_back("reward coins 10");
        }
        expected.push_back("closed");
        EXPECT_EQ(events, expected) << c.secondsOpen;
    }
}

TEST_F(FullScreenAdTest, AnOpenAdCanCloseItselfForUnattendedRuns) {
    // Longer than the reward takes, so the reward is earned before the ad closes itself.
    ads.Settings().autoCloseSeconds = 6;
    auto ad = LoadNow<engine::RewardedAd>();
    Record(*ad);
    bool rewarded = false;
    ad->Show([&](engine::AdReward) { rewarded = true; });
    h.StepSeconds(6.1f);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(FullScreenAdTest, ADestroyedAdGoesAwayWithoutAnotherEvent) {
    auto ad = LoadNow<engine::RewardedAd>();
    Record(*ad);
    ad->Show([this](engine::AdReward) { events.push_back("reward"); });
    // Destroyed before any frame has run, so even the opening events that Show would have led to
    // must not arrive. The 6 s that follow also cover the time of the reward.
    ad->Destroy();
    h.StepSeconds(6);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(FullScreenAdTest, AHandlerMayReleaseTheAdWhoseEventItIsHandling) {
    auto ad = LoadNow<engine::InterstitialAd>();
    // A weak pointer does not keep the ad alive, so it can show at the end that no owner is left.
    std::weak_ptr<engine::InterstitialAd> weak = ad;
    std::vector<std::string> seen;
    // The way a manager reloads: the first handler drops the ad, the next still runs.
    ad->OnAdFullScreenContentClosed.AddListener([&] {
        seen.push_back("reload");
        // Drops the test's only strong reference while the ad's own event is being raised. The ad
        // and its listeners have to last until "after" has run, and no longer.
        ad.reset();
    });
    ad->OnAdFullScreenContentClosed.AddListener([&] { seen.push_back("after"); });
    ad->Show();
    h.Step();
    h.Tap(h.Find("AdOverlay/Close"));
    h.Step();
    EXPECT_THAT(seen, ElementsAre("reload", "after"));
    EXPECT_TRUE(weak.expired());
}

}  // namespace
