#include <string>
#include <utility>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/InfoBanner.h"
#include "scene/ScreensScene.h"

namespace Ferlo {
namespace {

// Coins flying into the top bar's counter, and the banner's short notice, in the game scene.
class CoinFlightTest : public GameScreensFixture {
  protected:
    CoinManager& Coins() const { return *CoinManager::Instance(); }
    std::string Counter() const { return Coins().coinsAmount->GetText(); }
    engine::RectTransform& Start() const { return Parts().playButton->Transform(); }
    std::vector<engine::GameObject*> Flying() const {
        std::vector<engine::GameObject*> out;
        for (const auto& coin : Coins().coinPool->InstantiatedObjects()) {
            if (coin && coin->ActiveSelf()) {
                out.push_back(coin.Get());
            }
        }
        return out;
    }
    // The counter's readings as they change, with the seconds since the flights began.
    std::vector<std::pair<std::string, float>> Watch(float seconds) {
        std::vector<std::pair<std::string, float>> readings;
        float elapsed = 0;
        std::string last = Counter();
        while (elapsed < seconds) {
            h->Step();
            elapsed += engine::Harness::FrameTime;
            if (Counter() != last) {
                last = Counter();
                readings.emplace_back(last, elapsed);
            }
        }
        return readings;
    }
};

TEST_F(CoinFlightTest, CounterStepsAsEachCoinLands) {
    struct Case {
        int from, to, coins;
        std::vector<std::string> readings;
    };
    GameScreensFixture::Start();
    for (const Case& c : {Case{100, 150, 5, {"110", "120", "130", "140", "150"}},
                          Case{100, 103, 2, {"101", "103"}}, Case{100, 160, 1, {"160"}}}) {
        SCOPED_TRACE(c.to);
        // Every caller credits the balance before the coins fly.
        Controller().Coins = c.to;
        Coins().SetCoinsAmount(c.from);
        Coins().DoAnimateCoin(c.from, c.to, std::vector<engine::RectTransform*>(size_t(c.coins), &Start()));
        const auto readings = Watch(2.0f);
        ASSERT_EQ(readings.size(), c.readings.size());
        for (size_t i = 0; i < readings.size(); ++i) {
            EXPECT_EQ(readings[i].first, c.readings[i]);
            const float expected = Coins().coinAnimationTime + Coins().delayBetweenCoins * float(i);
            EXPECT_NEAR(readings[i].second, expected, 2.5f * engine::Harness::FrameTime) << i;
        }
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(CoinFlightTest, AWaitingCoinAlreadyCoversItsStart) {
    GameScreensFixture::Start();
    Coins().DoAnimateCoin(0, 30, {&Start(), &Start(), &Start()});
    h->Step();
    const std::vector<engine::GameObject*> coins = Flying();
    ASSERT_EQ(coins.size(), 3u);
    const auto corners = Start().GetWorldCorners();
    // The last coin waits 2 x delayBetweenCoins before it moves.
    const auto coinCorners = coins.back()->Transform().GetWorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(coinCorners[i].x, corners[i].x, 0.5f);
        EXPECT_NEAR(coinCorners[i].y, corners[i].y, 0.5f);
    }
    // Landed coins end the size of the counter's coin, where it is.
    h->StepSeconds(0.69f);
    const auto landed = coins.front()->Transform().GetWorldCorners();
    const auto target = Coins().coinAnimatedToTarget->GetWorldCorners();
    for (size_t i = 0; i < target.size(); ++i) {
        EXPECT_NEAR(landed[i].x, target[i].x, 2);
        EXPECT_NEAR(landed[i].y, target[i].y, 2);
    }
}

TEST_F(CoinFlightTest, NoRectanglesNoChange) {
    GameScreensFixture::Start();
    Coins().SetCoinsAmount(77);
    Coins().DoAnimateCoin(77, 99, {});
    h->StepSeconds(1.5f);
    EXPECT_EQ(Counter(), "77");
}

TEST_F(CoinFlightTest, BannerNoticeShowsThenShrinksAway) {
    GameScreensFixture::Start();
    auto* banner = h->GetScene().FindObjectOfType<InfoBanner>();
    ASSERT_NE(banner, nullptr);
    banner->ShowBannerInfo("Word Found");
    h->Step();
    EXPECT_TRUE(banner->GetGameObject().ActiveSelf());
    EXPECT_EQ(banner->info->GetText(), "Word Found");
    h->StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(banner->RectT().LocalScale().y, 1);
    h->StepSeconds(0.3f);
    EXPECT_LT(banner->RectT().LocalScale().y, 1);
    EXPECT_GT(banner->RectT().LocalScale().y, 0);
    h->StepSeconds(0.5f);
    EXPECT_FALSE(banner->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(banner->RectT().LocalScale().y, 1);
}

}  // namespace
}  // namespace Ferlo
