#include <filesystem>

#include "GameAdsFixture.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlOffscreen.h"

namespace {

using namespace ads_test;

// Renders the game as it stands, keeps the picture in the build directory (for people to look at), and
// answers questions about its pixels.
class AdScreenshotTest : public GameAdsFixture {
  protected:
    const engine::RgbaImage& Shoot(const std::string& name) {
        auto target = engine::SdlOffscreen::Create(h.GetScene().GetDisplay().Width(),
                                                   h.GetScene().GetDisplay().Height());
        EXPECT_TRUE(target);
        target->Renderer().Draw(h.Render());
        image = target->Renderer().ReadPixels();
        std::filesystem::create_directories(LW_SCREENSHOT_DIR);
        EXPECT_TRUE(
            engine::PngWriter::Write(std::filesystem::path(LW_SCREENSHOT_DIR) / (name + ".png"), image));
        return image;
    }
    // Whether the pixel at (x, y), window pixels from the top left, is close to `color`.
    bool Near(int x, int y, engine::Color color) const {
        const uint8_t* p = image.At(x, y);
        auto close = [](uint8_t got, float want) {
            return std::abs(int(got) - int(want * 255 + 0.5f)) <= 12;
        };
        return close(p[0], color.r) && close(p[1], color.g) && close(p[2], color.b);
    }

    engine::RgbaImage image;
};

TEST_F(AdScreenshotTest, TheBannerSitsAlongTheBottomOfTheScreen) {
    h.StepSeconds(1);
    Shoot("ads_banner");
    const int height = int(ads->GetBannerAdHeight());
    const engine::Color strip{0.12f, 0.14f, 0.2f, 1};
    EXPECT_TRUE(Near(20, 1919, strip));
    EXPECT_TRUE(Near(1060, 1920 - height + 2, strip));
    EXPECT_FALSE(Near(20, 1920 - height - 4, strip));
}

TEST_F(AdScreenshotTest, AnOpenAdCoversTheWholeGame) {
    h.StepSeconds(1);
    ASSERT_TRUE(ads->ShowInstersAd());
    h.Step(2);
    Shoot("ads_interstitial");
    // The dimmed backdrop everywhere outside the panel, the banner included.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{1070, 1000}, std::pair{20, 1915}}) {
        const uint8_t* p = image.At(x, y);
        EXPECT_LT(p[0] + p[1] + p[2], 3 * 40) << x << "," << y;
    }
}

TEST_F(AdScreenshotTest, TheRewardPopupShowsTheCoinsEarned) {
    ads->LoadRewardAd();
    h.StepSeconds(1);
    ads->ShowRewardAd();
    h.StepSeconds(5.5f);
    Shoot("ads_rewarded");
    h.Tap(h.Find("AdOverlay/Close"));
    h.StepSeconds(1);
    Shoot("ads_reward_granted");
    EXPECT_TRUE(GrantedPopup()->IsShowing());
    // The panel's white face at its centre line, left of the coin.
    EXPECT_TRUE(Near(200, 920, engine::Color{1, 1, 1, 1}));
}

}  // namespace
