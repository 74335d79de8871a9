#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/CanvasGroup.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Entity/DailyGiftBox.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/DayGiftManager.h"
#include "game/Popup/DayGiftPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Utils/UtcClock.h"
#include "scene/GameScene.h"

namespace Ferlo {
namespace {

double Utc(int year, unsigned month, unsigned day, int hour = 0) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return double(duration_cast<milliseconds>((date + hours(hour)).time_since_epoch()).count());
}

// The gift popup of the whole game scene, opened over the home screen on 5 March 2024 with a chosen gift
// and balance; boxes are tapped through pointer input.
class DailyGiftPopupTest : public testing::Test {
  protected:
    DailyGiftPopupTest() {
        h->GetScene().Service<UtcClock>().Set(Utc(2024, 3, 5, 10));
        const char* content = std::getenv("LW_CONTENT_DIR");
        game = scene::BuildGameScene(h->GetScene(), {content ? content : "content"});
        h->Step();
        pop = dynamic_cast<DayGiftPop*>(PopsManager::Instance()->GetPopById(PopupIds::DailyGift));
    }
    ~DailyGiftPopupTest() override { Quit(); }

    void Quit() {
        if (game) {
            h->GetScene().Shutdown();
            game.reset();
        }
    }
    static DayGiftManager& Gifts() { return *DayGiftManager::Instance(); }
    static GamePlayController& Controller() { return *GamePlayController::Instance(); }
    static CoinManager& Coins() { return *CoinManager::Instance(); }
    static std::string Counter() { return Coins().coinsAmount->GetText(); }
    engine::GameObject& Box(size_t index) const { return pop->giftBoxs.at(index)->GetGameObject(); }
    engine::GameObject& Panel() const { return pop->animContainer->GetGameObject(); }
    engine::TexturePtr Texture(const char* name) { return std::make_shared<engine::Texture>(8, 8, name); }
    int FlyingCoins() const {
        int flying = 0;
        for (const auto& coin : Coins().coinPool->InstantiatedObjects()) {
            flying += coin && coin->ActiveSelf() ? 1 : 0;
        }
        return flying;
    }

    // Offers `gift` with `coins` in the balance and on the counter, the day of the last gift long past.
    void Open(GiftData gift, int coins) {
        Gifts().giftInfo = {std::move(gift)};
        Gifts().lastGiftTimestamp = "20240301";
        Controller().Coins = coins;
        Coins().SetCoinsAmount(coins);
        PopsManager::Instance()->ShowPop(PopupIds::DailyGift);
        h->StepSeconds(0.5f);
        ASSERT_TRUE(pop->IsShowing());
    }

    // Steps until the popup has closed (at most `seconds`), noting every new reading of the counter and the
    // most coins in flight at once.
    struct Watched {
        std::vector<std::string> readings;
        int mostFlying = 0;
    };
    Watched RunToTheEnd(float seconds = 8) {
        Watched watched;
        std::string last = Counter();
        for (float t = 0; t < seconds; t += engine::Harness::FrameTime) {
            h->Step();
            watched.mostFlying = std::max(watched.mostFlying, FlyingCoins());
            if (Counter() != last) {
                last = Counter();
                watched.readings.push_back(last);
            }
            if (!pop->GetGameObject().ActiveSelf() && FlyingCoins() == 0) {
                break;
            }
        }
        return watched;
    }

    std::unique_ptr<engine::Harness> h = std::make_unique<engine::Harness>();
    std::unique_ptr<scene::GameScene> game;
    DayGiftPop* pop = nullptr;
};

// 50 coins on top of 120: the chosen box flies to the marker and takes its scale, five coins fly from the
// gift into the counter, which counts up to 170, and the balance is 170; today becomes the day of the last
// gift.
TEST_F(DailyGiftPopupTest, FiftyCoinsOnTopOf120FlyAsFiveCoinsAndEndOn170) {
    ASSERT_NE(pop, nullptr);
    Open({"coin1", 50, Texture("coins")}, 120);
    h->Tap(Box(1));
    EXPECT_EQ(Gifts().lastGiftTimestamp, "20240305");
    EXPECT_EQ(Controller().Coins, 170) << "credited as the gift is drawn";
    EXPECT_EQ(Counter(), "120") << "the counter waits for the coins";

    h->StepSeconds(1.1f);
    engine::RectTransform& marker = *pop->giftAnmtMarker;
    EXPECT_EQ(Box(1).Parent(), &marker.GetGameObject());
    EXPECT_NEAR(Box(1).Transform().LocalScale().x, marker.LocalScale().x, 1e-4f);
    EXPECT_NEAR(Box(1).Transform().LocalScale().y, marker.LocalScale().y, 1e-4f);
    const engine::Vector2 at = engine::Harness::CenterOf(Box(1));
    const engine::Vector2 target = engine::Harness::CenterOf(marker.GetGameObject());
    EXPECT_NEAR(at.x, target.x, 1);
    EXPECT_NEAR(at.y, target.y, 1);

    const Watched watched = RunToTheEnd();
    EXPECT_EQ(watched.readings, (std::vector<std::string>{"130", "140", "150", "160", "170"}));
    EXPECT_EQ(watched.mostFlying, 5);
    EXPECT_EQ(pop->giftBoxs[1]->amount->GetText(), "x50");
    EXPECT_FALSE(pop->IsShowing());
    EXPECT_EQ(Counter(), "170");
    EXPECT_EQ(Controller().Coins, 170);
}

// Once a box is chosen every box is out of play: further taps, on it or another, change nothing.
TEST_F(DailyGiftPopupTest, ASecondBoxTapDoesNothing) {
    ASSERT_NE(pop, nullptr);
    Open({"coin1", 50, Texture("coins")}, 120);
    engine::GameObject* panel = Box(2).Parent();
    const engine::Vector2 secondAt = engine::Harness::CenterOf(Box(2));
    h->Tap(Box(0));
    h->StepSeconds(0.2f);
    h->Tap(secondAt);
    h->Tap(Box(0));
    const Watched watched = RunToTheEnd();
    EXPECT_EQ(watched.readings.size(), 5u);
    EXPECT_EQ(Controller().Coins, 170);
    EXPECT_EQ(Counter(), "170");
    EXPECT_EQ(Box(2).Parent(), panel);
    EXPECT_TRUE(pop->giftBoxs[2]->coverPart->GetGameObject().ActiveSelf()) << "the other box stays closed";
}

// A gift that is not coins opens and shows itself like any other, and pays nothing.
TEST_F(DailyGiftPopupTest, ANonCoinGiftIsShownAndPaysNothing) {
    ASSERT_NE(pop, nullptr);
    const engine::TexturePtr star = Texture("star");
    Open({"star", 1, star}, 120);
    h->Tap(Box(0));
    h->StepSeconds(2.4f);
    DailyGiftBox& box = *pop->giftBoxs[0];
    EXPECT_EQ(box.giftSprite->GetSprite().texture, star);
    EXPECT_EQ(box.amount->GetText(), "x1");
    EXPECT_FALSE(box.coverPart->GetGameObject().ActiveSelf()) << "the lid is off";
    EXPECT_NEAR(box.gift->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1, 1e-4f);
    const Watched watched = RunToTheEnd();
    EXPECT_FALSE(pop->IsShowing());
    EXPECT_TRUE(watched.readings.empty());
    EXPECT_EQ(watched.mostFlying, 0);
    EXPECT_EQ(Controller().Coins, 120);
    EXPECT_EQ(Gifts().lastGiftTimestamp, "20240305");
}

// Closed without a choice, by its button or the back key, the popup leaves the day of the last gift alone,
// so the gift is offered again at the next start.
TEST_F(DailyGiftPopupTest, ClosingWithoutAChoiceKeepsTheGiftForLater) {
    ASSERT_NE(pop, nullptr);
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        Open({"coin1", 50, Texture("coins")}, 120);
        if (backKey) {
            h->PressBack();
        } else {
            h->Tap(pop->closeButton->GetGameObject());
        }
        EXPECT_FALSE(pop->IsShowing());
        h->Tap(Box(0));  // while it fades out
        h->StepSeconds(1);
        EXPECT_EQ(Gifts().lastGiftTimestamp, "20240301");
        EXPECT_EQ(Controller().Coins, 120);
    }
}

// While a gift is on its way nothing closes the popup, and a game that ends then has saved the gift's day and
// its coins together.
TEST_F(DailyGiftPopupTest, AGameEndingWhileTheBoxOpensKeepsTheCoins) {
    ASSERT_NE(pop, nullptr);
    Open({"coin1", 50, Texture("coins")}, 120);
    h->Tap(Box(1));
    h->StepSeconds(0.3f);
    h->PressBack();
    h->Tap(pop->closeButton->GetGameObject());
    EXPECT_TRUE(pop->IsShowing());
    Quit();
    std::ifstream in(h->DataDirectory() / "save.json");
    const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["game"]["coins"], 170) << save.dump();
    EXPECT_EQ(save["daily_gift_manager"]["timestamp"], "20240305") << save.dump();
}

// The popup is reused: opened again after a gift, it shows every box closed in its place and choosable.
TEST_F(DailyGiftPopupTest, OpenedAgainItShowsClosedBoxes) {
    ASSERT_NE(pop, nullptr);
    Open({"coin1", 50, Texture("coins")}, 120);
    // Where the boxes stand once the panel has taken its place above the banner.
    std::vector<engine::Vector2> places;
    for (size_t i = 0; i < pop->giftBoxs.size(); ++i) {
        places.push_back(engine::Harness::CenterOf(Box(i)));
    }
    h->Tap(Box(1));
    RunToTheEnd();
    Open({"coin", 20, Texture("coins")}, 170);
    for (size_t i = 0; i < pop->giftBoxs.size(); ++i) {
        SCOPED_TRACE(i);
        DailyGiftBox& box = *pop->giftBoxs[i];
        EXPECT_EQ(Box(i).Parent(), &Panel());
        EXPECT_NEAR(engine::Harness::CenterOf(Box(i)).x, places[i].x, 1);
        EXPECT_NEAR(engine::Harness::CenterOf(Box(i)).y, places[i].y, 1);
        EXPECT_TRUE(box.coverPart->GetGameObject().ActiveSelf());
        EXPECT_TRUE(box.boxPart->GetGameObject().ActiveSelf());
        EXPECT_NEAR(box.gift->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0, 1e-4f);
    }
    EXPECT_NEAR(Panel().GetComponent<engine::CanvasGroup>()->Alpha(), 1, 1e-4f);
    h->Tap(Box(2));
    RunToTheEnd();
    EXPECT_EQ(Controller().Coins, 190);
    EXPECT_EQ(Counter(), "190");
}

}  // namespace
}  // namespace Ferlo
