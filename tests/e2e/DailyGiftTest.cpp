#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Text.h"
#include "game/Entity/DailyGiftBox.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/DayGiftManager.h"
#include "game/Popup/DayGiftPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/PreferenceKeys.h"
#include "game/Utils/UtcClock.h"

namespace e2e {
namespace {

double Utc(int year, unsigned month, unsigned day, int hour, int minute = 0) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return double(
        duration_cast<milliseconds>((date + hours(hour) + minutes(minute)).time_since_epoch()).count());
}

nlohmann::json ReadSave(const std::filesystem::path& data) {
    std::ifstream in(data / "save.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// The daily gift as a player meets it: the whole game restarted on a data directory that outlives each run,
// with the clock the game reads its date from set before each start.
class DailyGiftTest : public GameSceneFixture {
  protected:
    // The game ends before its data directory goes.
    ~DailyGiftTest() override { Quit(); }

    // Starts the game anew at `now` and lets it settle on the home screen.
    void StartAt(double now) {
        Quit();
        h = std::make_unique<engine::Harness>();
        h->GetScene().Service<Ferlo::UtcClock>().Set(now);
        Start(data);
        h->StepSeconds(0.6f);
    }
    // A returning player whose gift is due, started on a day it is offered.
    void StartWithTheGiftDue() {
        std::filesystem::create_directories(data);
        engine::Preferences(data / "preferences.json").SetInt(Ferlo::PreferenceKeys::SaveFlag, 1);
        { std::ofstream(data / "save.json") << R"({"daily_gift_manager":{"timestamp":"20240101"}})"; }
        StartAt(Utc(2024, 5, 13, 12));
    }
    static Ferlo::DayGiftPop* GiftPopup() {
        return dynamic_cast<Ferlo::DayGiftPop*>(
            Ferlo::PopsManager::Instance()->GetPopById(Ferlo::PopupIds::DailyGift));
    }
    static bool Offered() { return GiftPopup() && GiftPopup()->IsShowing(); }

    engine::TempDirectory home{"lw-e2e-gift"};
    std::filesystem::path data = home.Path() / "data";
};

// A new player's first two starts offer nothing, however many days apart; the third, on a later day, opens
// the gift over the home screen. The tapped box opens, its coins fly into the counter and are credited, and
// both the coins and the day of the gift are in the save; a fourth start that day offers nothing.
TEST_F(DailyGiftTest, TheThirdStartOffersTheGiftAndCreditsIt) {
    StartAt(Utc(2024, 5, 10, 9));
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Ferlo::ScreensManager::Instance()->CurrentScreenId(), "main");
    StartAt(Utc(2024, 5, 12, 20));
    EXPECT_FALSE(Offered());

    StartAt(Utc(2024, 5, 13, 7, 30));
    ASSERT_TRUE(Offered());
    Ferlo::DayGiftPop& pop = *GiftPopup();
    Screenshot("daily-gift-closed");
    // Only coin gifts, so that the gift shows in the balance.
    auto& gifts = Ferlo::DayGiftManager::Instance()->giftInfo;
    std::erase_if(gifts, [](const Ferlo::GiftData& gift) { return !gift.IsCoins(); });
    ASSERT_FALSE(gifts.empty());
    const int before = Ferlo::GamePlayController::Instance()->Coins;
    h->Tap(pop.giftBoxs[1]->GetGameObject());
    h->StepSeconds(2.3f);
    Screenshot("daily-gift-opened");
    const std::string amount = pop.giftBoxs[1]->amount->GetText();
    ASSERT_EQ(amount.substr(0, 1), "x");
    const int gift = std::stoi(amount.substr(1));
    h->StepSeconds(1.2f);
    Screenshot("daily-gift-coins");
    h->StepSeconds(2);
    EXPECT_FALSE(pop.IsShowing());
    const int after = before + gift;
    EXPECT_EQ(Ferlo::GamePlayController::Instance()->Coins, after);
    EXPECT_EQ(Ferlo::CoinManager::Instance()->coinsAmount->GetText(), std::to_string(after));

    Quit();
    const nlohmann::json save = ReadSave(data);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["daily_gift_manager"]["timestamp"], "20240513");
    EXPECT_EQ(save["game"]["coins"], after);

    StartAt(Utc(2024, 5, 13, 22));
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Ferlo::GamePlayController::Instance()->Coins, after);
}

// A returning player whose gift is due: the autoplayer opens it as a player would before it plays.
TEST_F(DailyGiftTest, AutoplayTakesTheGiftThenPlays) {
    StartWithTheGiftDue();
    ASSERT_TRUE(Offered());
    scene::Autoplay& autoplay = game->AddAutoplay(1);
    for (int frame = 0; frame < 60 * 120 && !autoplay.Finished(); ++frame) {
        h->Step();
    }
    ASSERT_TRUE(autoplay.Finished());
    EXPECT_EQ(autoplay.Failure(), "");
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Ferlo::DayGiftManager::Instance()->lastGiftTimestamp, "20240513");
    EXPECT_EQ(Ferlo::GamePlayController::Instance()->LastCompletedLevelNumber, 1);
}

// Enter on the gift opens a box, as a tap would: closing would throw the gift away.
TEST_F(DailyGiftTest, EnterOpensABox) {
    StartWithTheGiftDue();
    ASSERT_TRUE(Offered());
    auto& gifts = Ferlo::DayGiftManager::Instance()->giftInfo;
    std::erase_if(gifts, [](const Ferlo::GiftData& gift) { return !gift.IsCoins(); });
    const int before = Ferlo::GamePlayController::Instance()->Coins;
    h->PressKey(engine::Input::Key::Enter);
    h->StepSeconds(6);
    EXPECT_GT(Ferlo::GamePlayController::Instance()->Coins, before) << "the gift was thrown away";
    EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace e2e
