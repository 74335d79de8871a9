/*
 * Checks how a stretched background shrinks to leave room for the ad banner and the unsafe strips
 * of the display. Start builds the canvas, the background, its status label and, on request, the
 * ads in one load batch; the tests then either let time pass until the delayed fit has run or call
 * SetUp themselves. Results are read from the rect's offsets and from the status text.
 */
#include <gtest/gtest.h>

#include "engine/ads/AdService.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Admob/AdmobManager.h"
#include "game/UI/GameBg.h"
#include "game/Utils/LoadedScene.h"
#include "scene/AdsScene.h"

namespace backgrounds_test {
namespace {

using Ferlo::AdmobManager;
using Ferlo::GameBg;

// A full-screen background on a half-size display (canvas scale 0.5), with or without the game's ads.
class GameBgTest : public testing::Test {
  protected:
    GameBgTest() { engine::Log::SetEchoToStderr(false); }
    ~GameBgTest() override { engine::Log::SetEchoToStderr(true); }

    void Start(bool withAds) {
        engine::Scene::LoadBatch batch(h.GetScene());
        engine::GameObject& canvas = h.CreateCanvas();
        engine::GameObject& object = canvas.CreateChild("GameBg");
        object.Transform().Stretch();
        background = &object.AddComponent<GameBg>();
        engine::GameObject& label = canvas.CreateChild("Status");
        background->text = &label.AddComponent<engine::Text>();
        if (withAds) {
            ads = &scene::BuildAds(h.GetScene().CreateObject("Managers"), nullptr);
        }
    }
    // Offsets are in canvas units from the stretched anchors: a positive lower one lifts the
    // bottom edge, a negative upper one brings the top edge down.
    float Lower() const { return background->Transform().OffsetMin().y; }
    float Upper() const { return background->Transform().OffsetMax().y; }

    engine::Harness h{540, 960};
    // Declared after the harness, so it is destroyed first, while the scene it refers to still
    // exists.
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
    GameBg* background = nullptr;
    AdmobManager* ads = nullptr;
};

TEST_F(GameBgTest, KeepsClearOfTheBannerATenthOfASecondAfterItStarts) {
    Start(true);
    h.Step();
    ASSERT_TRUE(ads->BannerAdIsLoaded());
    EXPECT_EQ(Lower(), 0) << "not fitted yet";
    h.StepSeconds(GameBg::SetUpDelay + 0.02f);
    // The banner height is in display pixels; dividing by the canvas scale of 0.5 turns it into
    // canvas units, so 50 pixels would take 100 units.
    EXPECT_FLOAT_EQ(Lower(), ads->GetBannerAdHeight() / 0.5f);
    EXPECT_EQ(Upper(), 0);
    EXPECT_EQ(background->text->GetText(), "GameBg, banner, ads Status:  Showing");
    EXPECT_TRUE(h.Logs().Contains("游戏对象：  GameBg"));
}

TEST_F(GameBgTest, EachEdgeGivesUpTheUnsafeStripOnItsSideAndAHiddenBannerNothing) {
    Start(true);
    h.Step();
    ads->HideBanner();
    // A notch of 40 pixels at the top and a bar of 20 at the bottom.
    h.GetScene().GetDisplay().SetSafeArea({0, 20, 540, 900});
    // Called directly because the safe area has just changed, and so that the test need not wait
    // for the delay.
    background->SetUp();
    // The safe area runs from y = 20 to 920 on a display 960 high, leaving 20 pixels below and 40
    // above, or 40 and 80 canvas units. The hidden banner adds nothing to the 20.
    EXPECT_FLOAT_EQ(Lower(), 20 / 0.5f);
    EXPECT_FLOAT_EQ(Upper(), -40 / 0.5f);
    EXPECT_EQ(background->text->GetText(), "GameBg, banner, ads Status:  Hiden");
}

TEST_F(GameBgTest, WithoutAnAdsManagerOnlyTheSafeAreaCounts) {
    Start(false);
    h.StepSeconds(0.2f);
    EXPECT_EQ(Lower(), 0);
    EXPECT_EQ(Upper(), 0);
    // Zero offsets would also hold before any fit, so the text is what shows that the fit has run.
    EXPECT_EQ(background->text->GetText(), "GameBg, banner, ads Status:  None");
}

}  // namespace
}  // namespace backgrounds_test
