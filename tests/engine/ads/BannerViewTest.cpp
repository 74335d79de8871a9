#include <tuple>

#include "AdFixture.h"
#include "engine/ads/AdSize.h"
#include "engine/ads/BannerView.h"

namespace {

using namespace ads_test;
using engine::AdSize;
using engine::BannerView;

TEST(AdSizeTest, APortraitBannerIsAboutFifteenPercentOfTheWidthWithinBounds) {
    struct Case {
        float width;
        float density;
        float height;
    };
    const Case cases[] = {
        {1080, 2.625f, 163},  // 411 units wide: 62 units high
        {1080, 3, 162},       // 360 units: 54
        {320, 1, 50},         // the smallest banner
        {2000, 1, 90},        // the largest
        {720, 0, 90},         // no density: one pixel per unit
    };
    for (const Case& c : cases) {
        const AdSize size = AdSize::PortraitAnchoredAdaptive(c.width, c.density);
        EXPECT_FLOAT_EQ(size.widthPixels, c.width);
        EXPECT_FLOAT_EQ(size.heightPixels, c.height) << c.width << " at " << c.density;
    }
}

// On a screen of any shape the banner keeps to at most 12% of the height.
TEST(AdSizeTest, ABannerNeverTakesMoreThanAnEighthOfTheHeight) {
    struct Case {
        float width, height;
        float bannerHeight;
    };
    const Case cases[] = {
        {1080, 1920, 163},               // a phone: the portrait banner as it is
        {720, 1280, 131},                // the smallest banner fits
        {540, 960, 115},                 // 131 would be 13.6%
        {320, 480, 57},                  // 131 would be 27%
        {1280, 720, 86},                 // a wide window: 12% of 720
        {1920, 1080, 129}, {800, 0, 0},  // a window of no height has no room at all
    };
    for (const Case& c : cases) {
        const AdSize size = AdSize::AnchoredAdaptive(c.width, c.height, 2.625f);
        EXPECT_FLOAT_EQ(size.widthPixels, c.width);
        EXPECT_FLOAT_EQ(size.heightPixels, c.bannerHeight) << c.width << " x " << c.height;
        EXPECT_LE(size.heightPixels, c.height * AdSize::MaxHeightShare);
    }
}

class BannerViewTest : public AdFixture {
  protected:
    std::unique_ptr<BannerView> MakeBanner() {
        return std::make_unique<BannerView>(ads, UnitId, AdSize{1080, 162}, BannerView::Position::Bottom);
    }
    engine::GameObject* Banner() { return h.GetScene().FindObject("AdBanner"); }
};

TEST_F(BannerViewTest, ABannerAppearsAtTheBottomOnceLoadedUnlessHidden) {
    auto banner = MakeBanner();
    banner->LoadAd({});
    h.Step();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FALSE(Banner()->ActiveSelf());
    h.StepSeconds(0.5f);
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_TRUE(Banner()->ActiveSelf());
    // As tall on screen as the height it reports, from the bottom edge up.
    const auto corners = h.Find("AdBanner/Strip").Transform().GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].y, 0);
    EXPECT_FLOAT_EQ(corners[1].y, 162);
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), corners[1].y - corners[0].y);

    banner->Hide();
    EXPECT_FALSE(Banner()->ActiveSelf());
    banner->Show();
    EXPECT_TRUE(Banner()->ActiveSelf());
}

// The window changes: the strip takes its new height at once, in pixels, whatever the new scale.
TEST_F(BannerViewTest, ANewSizeResizesTheStripOnScreen) {
    auto banner = MakeBanner();
    banner->LoadAd({});
    h.StepSeconds(0.6f);
    for (const auto& [width, height, bannerHeight] :
         {std::tuple{1280, 720, 86.0f}, std::tuple{320, 480, 57.0f}, std::tuple{1080, 1920, 162.0f}}) {
        h.SetDisplaySize(width, height);
        banner->SetSize({float(width), bannerHeight});
        h.Step();
        const auto corners = h.Find("AdBanner/Strip").Transform().GetWorldCorners();
        EXPECT_NEAR(corners[0].y, 0, 0.01f);
        EXPECT_NEAR(corners[1].y, bannerHeight, 0.01f) << width << " x " << height;
        EXPECT_NEAR(corners[2].x, float(width), 0.01f);
        EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), bannerHeight);
    }
}

TEST_F(BannerViewTest, ABannerWithoutAnAdStaysOutOfSight) {
    ads.Settings().fillRate = 0;
    auto banner = MakeBanner();
    banner->LoadAd({});
    banner->Show();
    h.StepSeconds(1);
    EXPECT_FALSE(banner->IsLoaded());
    EXPECT_FALSE(Banner()->ActiveSelf());
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 162);
}

TEST_F(BannerViewTest, ADestroyedBannerIsGoneAndIgnoresItsPendingLoad) {
    auto banner = MakeBanner();
    banner->LoadAd({});
    banner->Destroy();
    h.StepSeconds(1);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_FALSE(banner->IsVisible());
    // Dropping the view with a load still pending is just as safe.
    auto other = MakeBanner();
    other->LoadAd({});
    other.reset();
    h.StepSeconds(1);
    EXPECT_EQ(Banner(), nullptr);
}

}  // namespace
