#include <filesystem>
#include <string>

#include "GameAdsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/ScreensScene.h"
#include "tests/support/ScreenPicture.h"

namespace {

using namespace ads_test;
using testsupport::ScreenPicture;
using Rgb = ScreenPicture::Rgb;

// The game with its ads, drawn as the player sees it and checked for what the ads must show; the pictures
// are also kept in the build directory for people to look at.
class AdScreenshotTest : public GameAdsFixture {
  protected:
    ScreenPicture Shoot(const std::string& name) {
        ScreenPicture picture(h.Render());
        EXPECT_TRUE(picture.Save(std::filesystem::path(LW_SCREENSHOT_DIR) / (name + ".png")));
        return picture;
    }
    // The light face of the top bar's settings button, above its icon.
    engine::Vector2 SettingsButtonFace() const {
        return ScreenPicture::PointIn(game->ScreenParts().settingsButton->GetGameObject(), 0.5f, 0.9f);
    }
};

TEST_F(AdScreenshotTest, TheBannerSitsAlongTheBottomOfTheScreen) {
    h.StepSeconds(1);
    const ScreenPicture picture = Shoot("ads_banner");
    const engine::GameObject& strip = h.Find("AdBanner/Strip");
    const auto corners = strip.Transform().GetWorldCorners();
    // The whole width of the screen, the banner's height tall, from the bottom edge up.
    EXPECT_NEAR(corners[0].x, 0, 0.5f);
    EXPECT_NEAR(corners[2].x, float(picture.Image().width), 0.5f);
    EXPECT_NEAR(corners[0].y, 0, 0.5f);
    EXPECT_NEAR(corners[2].y - corners[0].y, ads->GetBannerAdHeight(), 0.5f);
    const Rgb colour = Rgb::Of(strip.GetComponent<engine::Image>()->Color());
    for (engine::Vector2 inside :
         {ScreenPicture::PointIn(strip, 0.02f, 0.02f), ScreenPicture::PointIn(strip, 0.98f, 0.95f)}) {
        EXPECT_TRUE(ScreenPicture::Near(picture.At(inside), colour, 12)) << picture.At(inside);
    }
    // The game above it, and the banner's word on it.
    const engine::Vector2 above = ScreenPicture::PointIn(strip, 0.02f, 1) + engine::Vector2{0, 4};
    EXPECT_FALSE(ScreenPicture::Near(picture.At(above), colour, 12)) << picture.At(above);
    EXPECT_GT(picture.Share(h.Find("AdBanner/Strip/Label"),
                            [colour](Rgb c) { return c.Brightness() > colour.Brightness() + 100; }),
              0.01f);
}

TEST_F(AdScreenshotTest, AnOpenAdCoversTheWholeGame) {
    h.StepSeconds(1);
    const ScreenPicture game(h.Render());
    ASSERT_TRUE(ads->ShowInstersAd());
    h.Step(2);
    const ScreenPicture picture = Shoot("ads_interstitial");
    // Everything outside the ad's panel is dimmed to less than half its brightness, the banner included.
    const engine::Vector2 banner = ScreenPicture::PointIn(h.Find("AdBanner/Strip"), 0.02f, 0.5f);
    for (engine::Vector2 point : {SettingsButtonFace(), banner}) {
        EXPECT_LT(picture.At(point).Brightness(), game.At(point).Brightness() / 2)
            << game.At(point) << " -> " << picture.At(point);
    }
    // On top, the panel with its title and the way out.
    EXPECT_GT(picture.Share(h.Find("AdOverlay/Panel/Title"), ScreenPicture::White), 0.05f);
    const engine::GameObject& close = h.Find("AdOverlay/Close");
    picture.ExpectButton(close, close, ScreenPicture::Dark);
    // The player reads what the break is, not the ad unit behind it.
    EXPECT_EQ(h.Find<engine::Text>("AdOverlay/Panel/Note").GetText(), "A short break between levels");
    for (const engine::Text* text : h.Find("AdOverlay").GetComponentsInChildren<engine::Text>()) {
        EXPECT_EQ(text->GetText().find('/'), std::string::npos) << text->GetText();
    }
}

TEST_F(AdScreenshotTest, TheRewardPopupShowsTheCoinsEarned) {
    ads->LoadRewardAd();
    h.StepSeconds(1);
    const ScreenPicture game(h.Render());
    ads->ShowRewardAd();
    h.StepSeconds(5.5f);
    Shoot("ads_rewarded");
    h.Tap(h.Find("AdOverlay/Close"));
    h.StepSeconds(1);
    const ScreenPicture picture = Shoot("ads_reward_granted");
    ASSERT_TRUE(GrantedPopup()->IsShowing());
    // The panel over the dimmed game, the amount in dark ink on it, and the button that takes the coins.
    picture.ExpectPopupOver(game, GrantedPart("Panel"), {SettingsButtonFace()});
    EXPECT_EQ(GrantedText(), "+ 50");
    EXPECT_GT(picture.Share(GrantedPart("Panel/Amount"), ScreenPicture::Dark), 0.02f);
    const Rgb gold = picture.At(GrantedPart("Panel/Coin"));
    EXPECT_TRUE(gold.r > 200 && gold.r - gold.b > 80) << gold;
    picture.ExpectButton(GrantedPart("Panel/ClaimButton"), GrantedPart("Panel/ClaimButton"),
                         ScreenPicture::White);
}

}  // namespace
