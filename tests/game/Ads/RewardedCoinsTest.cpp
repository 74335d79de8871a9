/*
 * Follows a rewarded ad from loading to the coin counter. The balance grows while the ad is still
 * open, but the text on screen waits until the reward popup is closed, by its button or by the
 * back key.
 */
#include "GameAdsFixture.h"

namespace {

using namespace ads_test;
using testing::ElementsAre;

class RewardedCoinsTest : public GameAdsFixture {
  protected:
    void ShowReadyRewardedAd() {
        ASSERT_NE(ads, nullptr);
        ads->LoadRewardAd();
        h.StepSeconds(h.GetScene().Service<engine::AdService>().Settings().loadSeconds + 0.05f);
        ads->ShowRewardAd();
        ASSERT_NE(h.GetScene().FindObject("AdOverlay"), nullptr);
    }
    void CloseAd() {
        h.Tap(h.Find("AdOverlay/Close"));
        h.Step();
    }
};

TEST_F(RewardedCoinsTest, AWatchedVideoPaysFiftyAtOnceAndTheCounterFollowsWhenThePopupCloses) {
    const int before = controller->Coins;
    const std::string shown = Counter();
    ShowReadyRewardedAd();
    // Long enough to earn the reward; the two seconds in AVideoClosedEarlyPaysNothing are not.
    h.StepSeconds(5.2f);
    EXPECT_EQ(controller->Coins, before + 50);
    // The network reports 10 coins, yet the game pays its own 50.
    EXPECT_TRUE(h.Logs().Contains("Rewarded ad rewarded the user. Type: coins, amount: 10."));
    CloseAd();
    ASSERT_EQ(TopPopup(), GrantedPopup());
    EXPECT_EQ(GrantedText(), "+ 50");
    h.StepSeconds(1);
    // The balance already holds the 50 coins, but the counter keeps the old text while the popup
    // is open.
    EXPECT_EQ(Counter(), shown);

    h.Tap(GrantedPart("Panel/ClaimButton"));
    EXPECT_FALSE(GrantedPopup()->IsShowing());
    // Five coins fly, each moving the counter a fifth of the way.
    EXPECT_THAT(CounterUntilSettled(), ElementsAre(shown, std::to_string(before + 10),
                                                   std::to_string(before + 20), std::to_string(before + 30),
                                                   std::to_string(before + 40), std::to_string(before + 50)));
    EXPECT_EQ(controller->Coins, before + 50);
}

TEST_F(RewardedCoinsTest, AVideoClosedEarlyPaysNothing) {
    const int before = controller->Coins;
    ShowReadyRewardedAd();
    h.StepSeconds(2);
    CloseAd();
    h.StepSeconds(1);
    EXPECT_EQ(controller->Coins, before);
    EXPECT_FALSE(GrantedPopup()->IsShowing());
    EXPECT_EQ(TopPopup(), nullptr);
}

TEST_F(RewardedCoinsTest, TheBackKeyClosesTheRewardPopupAndStillFliesTheCoins) {
    const int before = controller->Coins;
    ShowReadyRewardedAd();
    h.StepSeconds(5.2f);
    CloseAd();
    // Takes the place of the claim button: the coins were paid earlier, so what is left is to
    // bring the counter up to the balance.
    h.PressBack();
    EXPECT_FALSE(GrantedPopup()->IsShowing());
    EXPECT_EQ(CounterUntilSettled().back(), std::to_string(before + 50));
}

}  // namespace
