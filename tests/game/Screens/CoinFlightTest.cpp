/*
 * Runs the game scene frame by frame and compares the coins in flight with the number shown in the
 * counter. A test starts the scene, calls DoAnimateCoin and then steps the harness, either through
 * Watch, which records each change of the counter and each landing, or by fixed times to look at
 * positions. The banner test uses the same stepping to sample a notice while it is shown, while it
 * shrinks and after it is gone.
 */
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
    // The rectangle the coins take off from. The name hides the fixture's own Start, so the tests
    // call that one as GameScreensFixture::Start().
    engine::RectTransform& Start() const { return Parts().playButton->Transform(); }
    // The pool also holds inactive coins, so being active is what marks a coin as in flight.
    std::vector<engine::GameObject*> Flying() const {
        std::vector<engine::GameObject*> out;
        for (const auto& coin : Coins().coinPool->InstantiatedObjects()) {
            if (coin && coin->ActiveSelf()) {
                out.push_back(coin.Get());
            }
        }
        return out;
    }
    // What a player watching for `seconds` sees: the counter's readings as they change and the moments coins
    // land (leave the flying layer), in seconds since the flights began.
    struct Watched {
        std::vector<std::pair<std::string, float>> readings;
        std::vector<float> landings;
    };
    Watched Watch(float seconds) {
        Watched seen;
        float elapsed = 0;
        std::string last = Counter();
        // Counted before the first step, so Watch must be called after the flights have begun. The
        // count only goes down afterwards, and coins that become active later would not be added.
        size_t flying = Flying().size();
        while (elapsed < seconds) {
            h->Step();
            elapsed += engine::Harness::FrameTime;
            if (Counter() != last) {
                last = Counter();
                seen.readings.emplace_back(last, elapsed);
            }
            // Several coins can land in one frame, and each gets its own entry with the same time.
            for (const size_t now = Flying().size(); flying > now; --flying) {
                seen.landings.push_back(elapsed);
            }
        }
        return seen;
    }
};

TEST_F(CoinFlightTest, CounterStepsAsEachCoinLands) {
    struct Case {
        int from, to, coins;
        std::vector<std::string> readings;
    };
    GameScreensFixture::Start();
    // Going from 100 to 150 with five coins adds 10 for each. A gain of 3 with two coins does not
    // divide evenly, so the first adds 1 and the last brings the counter to the exact total. A
    // single coin adds all 60 at once.
    for (const Case& c : {Case{100, 150, 5, {"110", "120", "130", "140", "150"}},
                          Case{100, 103, 2, {"101", "103"}}, Case{100, 160, 1, {"160"}}}) {
        SCOPED_TRACE(c.to);
        // Every caller credits the balance before the coins fly.
        Controller().Coins = c.to;
        // The case before left the counter at its own end value, so it is put back to the start of
        // this one.
        Coins().SetCoinsAmount(c.from);
        // One coin flies for each rectangle in the list, so repeating the button sets the number
        // of coins.
        Coins().DoAnimateCoin(c.from, c.to, std::vector<engine::RectTransform*>(size_t(c.coins), &Start()));
        const Watched seen = Watch(2.0f);
        ASSERT_EQ(seen.readings.size(), c.readings.size());
        // Both sizes must match before the loop, which indexes the two lists together.
        ASSERT_EQ(seen.landings.size(), c.readings.size());
        for (size_t i = 0; i < seen.readings.size(); ++i) {
            EXPECT_EQ(seen.readings[i].first, c.readings[i]);
            // The counter moves when a coin arrives: not before it, and not long after.
            EXPECT_NEAR(seen.readings[i].second, seen.landings[i], 1.5f * engine::Harness::FrameTime) << i;
            if (i > 0) {
                EXPECT_GT(seen.landings[i], seen.landings[i - 1] + engine::Harness::FrameTime)
                    << "coins arrive one after another";
            }
        }
        EXPECT_GT(seen.landings.front(), 0.3f) << "a flight the eye can follow";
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
    // Uses the pointer taken earlier, because Flying() leaves out a coin once it is inactive.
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
    // Without a rectangle there is no coin to land, so the counter stays at 77 although the target
    // is 99.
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
    // Samples at about 0.75, 1.05 and 1.55 seconds find the banner at full height, partly shrunk
    // and hidden.
    h->StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(banner->RectT().LocalScale().y, 1);
    h->StepSeconds(0.3f);
    EXPECT_LT(banner->RectT().LocalScale().y, 1);
    EXPECT_GT(banner->RectT().LocalScale().y, 0);
    h->StepSeconds(0.5f);
    EXPECT_FALSE(banner->GetGameObject().ActiveSelf());
    // The height is back at 1 once the banner is hidden, so the shrinking leaves no flattened
    // banner behind for the next notice.
    EXPECT_FLOAT_EQ(banner->RectT().LocalScale().y, 1);
}

}  // namespace
}  // namespace Ferlo
