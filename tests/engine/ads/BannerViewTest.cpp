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
