/*
 * Checks the rewarded-ad button inside the full game: an added one in test mode, which pays
 * straight from the tap, and the scene's own, which stays hidden until a rewarded ad has loaded.
 */
#include "GameAdsFixture.h"
#include "engine/core/Scene.h"
#include "game/UI/RewardButton.h"

namespace {

using namespace ads_test;

using RewardedButtonTest = GameAdsFixture;

TEST_F(RewardedButtonTest, InTestModeTheButtonIsAlwaysThereAndPaysWithoutAnAd) {
    Ferlo::RewardButton* button = nullptr;
    {
        engine::Scene::LoadBatch batch(h.GetScene());
        button = &scene::BuildRewardButton(*h.GetScene().FindObject("Canvas"));
        // Below the reward popup's panel, so taps on the popup never reach it.
        button->Transform().SetAnchoredPosition({0, -700});
        button->testMode = true;
        button->rewardAmount = 30;
    }
    h.Step();
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    for (int tap = 1; tap <= 2; ++tap) {
        // Read again on each pass, so the second tap must add another 30 to the first.
        const int before = controller->Coins;
        h.Tap(button->GetGameObject());
        EXPECT_EQ(h.GetScene().FindObject("AdOverlay"), nullptr);
        // The balance has changed before the popup is claimed; the counter is checked after the
        // claim.
        EXPECT_EQ(controller->Coins, before + 30);
        ASSERT_TRUE(GrantedPopup()->IsShowing());
        EXPECT_EQ(GrantedText(), "+ 30");
        h.StepSeconds(0.5f);
        h.Tap(GrantedPart("Panel/ClaimButton"));
        EXPECT_EQ(CounterUntilSettled().back(), std::to_string(before + 30));
    }
}

TEST_F(RewardedButtonTest, TheGameScreensButtonWaitsForARewardedAd) {
    engine::GameObject& button = h.Find("RewardButton");
    EXPECT_FALSE(button.ActiveSelf());
    ads->LoadRewardAd();
    // This fixture keeps the game's own load time, so the wait is taken from the settings.
    h.StepSeconds(h.GetScene().Service<engine::AdService>().Settings().loadSeconds + 0.05f);
    EXPECT_TRUE(button.ActiveSelf());
}

}  // namespace
