#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/fx/Random.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "game/Popup/DayGiftManager.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Save/SaveDataManager.h"
#include "game/Utils/LoadedScene.h"
#include "game/Utils/PreferenceKeys.h"
#include "game/Utils/UtcClock.h"

namespace Ferlo {
namespace {

double Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return double(
        duration_cast<milliseconds>((date + hours(hour) + minutes(minute)).time_since_epoch()).count());
}

// One start of a game made of the save store, a stand-in gift popup and the daily gift, on a data directory
// that outlives it and a clock set to `now`.
struct GiftGame {
    GiftGame(const std::filesystem::path& data, double now, std::vector<GiftData> gifts) {
        engine::Scene& scene = h.GetScene();
        scene.Service<engine::DataDirectory>().SetPath(data);
        scene.Service<UtcClock>().Set(now);
        engine::Scene::LoadBatch batch(scene);
        engine::GameObject& managers = scene.CreateObject("Managers");
        managers.AddComponent<SaveDataManager>();
        engine::GameObject& popupObject = scene.CreateObject("GiftPopup");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<Popup>();
        managers.AddComponent<PopsManager>().popInfos = {{PopupIds::DailyGift, popup}};
        manager = &managers.AddComponent<DayGiftManager>();
        manager->giftInfo = std::move(gifts);
    }
    ~GiftGame() { h.GetScene().Shutdown(); }

    int SaveFlag() { return h.GetScene().Service<engine::Preferences>().GetInt(PreferenceKeys::SaveFlag); }

    engine::Harness h;
    LoadedScene::Scope scope{h.GetScene()};
    Popup* popup = nullptr;
    DayGiftManager* manager = nullptr;
};

class DayGiftManagerTest : public testing::Test {
  protected:
    std::unique_ptr<GiftGame> Start(double now, std::vector<GiftData> gifts = {{"coin", 50, nullptr}}) {
        auto game = std::make_unique<GiftGame>(data.Path(), now, std::move(gifts));
        game->h.Step();
        return game;
    }
    nlohmann::json SavedSection() const {
        std::ifstream in(data / "save.json");
        const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
        return save.is_object() && save.contains("daily_gift_manager") ? save["daily_gift_manager"] : nullptr;
    }
    void WriteSave(const std::string& text) const { std::ofstream(data / "save.json") << text; }
    void SetSaveFlag() const {
        engine::Preferences(data / "preferences.json").SetInt(PreferenceKeys::SaveFlag, 1);
    }

    engine::TempDirectory data{"lw-daily-gift"};
};

// A new player's first start records today and leaves the flag alone; the second records the day again and
// sets the flag; neither offers a gift, however far apart. From then on a gift is offered from the next
// midnight UTC after the last gift day, not before, and until one is chosen; choosing one makes it today's.
TEST_F(DayGiftManagerTest, FirstTwoStartsOfferNothingThenOneGiftADay) {
    struct Run {
        double now;
        bool offered;
        bool choose;
        const char* timestamp;  // after the start, and as saved at its end
        int saveFlag;
    };
    const Run runs[] = {
        {Utc(2024, 1, 10, 9), false, false, "20240110", 0},
        {Utc(2024, 1, 31, 9), false, false, "20240131", 1},
        {Utc(2024, 1, 31, 23, 59), false, false, "20240131", 1},
        {Utc(2024, 2, 1), true, false, "20240131", 1},
        {Utc(2024, 2, 1, 8), true, true, "20240201", 1},
        {Utc(2024, 2, 1, 23, 59), false, false, "20240201", 1},
        {Utc(2024, 2, 5, 7), true, false, "20240201", 1},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE("start at " + std::to_string(&run - runs));
        {
            auto game = Start(run.now);
            EXPECT_EQ(game->popup->IsShowing(), run.offered);
            if (run.choose) {
                ASSERT_NE(game->manager->SelectGift(), nullptr);
            }
            EXPECT_EQ(game->manager->lastGiftTimestamp, run.timestamp);
            EXPECT_EQ(game->SaveFlag(), run.saveFlag);
        }
        EXPECT_EQ(SavedSection(), nlohmann::json({{"timestamp", run.timestamp}}));
    }
}

// A stored day that cannot be read never stops the start: once the installation is marked it counts as due.
TEST_F(DayGiftManagerTest, AStoredDayThatDoesNotParseIsDue) {
    SetSaveFlag();
    for (const char* section :
         {R"({"timestamp":"garbage"})", R"({"timestamp":""})", R"({"timestamp":"20241301"})",
          R"({"timestamp":"2024-01-31"})", R"({"timestamp":[20240131]})", R"({})", "5"}) {
        SCOPED_TRACE(section);
        WriteSave(std::string(R"({"daily_gift_manager":)") + section + "}");
        auto game = Start(Utc(2024, 1, 31, 12));
        EXPECT_TRUE(game->popup->IsShowing());
        ASSERT_NE(game->manager->SelectGift(), nullptr);
        EXPECT_EQ(game->manager->lastGiftTimestamp, "20240131");
    }
}

// A date after today was written by a clock once set forward (or is damage): kept, it would hold the gift
// back for years. It counts as unknown, so the gift is offered, and it is not written back; the file as it
// was is kept aside.
TEST_F(DayGiftManagerTest, ADateAfterTodayIsUnknownAndNotWrittenBack) {
    for (const char* stored : {"20240201", "20991231", "99991231"}) {
        SCOPED_TRACE(stored);
        SetSaveFlag();
        std::filesystem::remove(data / "save.json.repaired");
        WriteSave(std::string(R"({"daily_gift_manager":{"timestamp":")") + stored + R"("}})");
        {
            auto game = Start(Utc(2024, 1, 31, 23, 59));
            EXPECT_TRUE(game->popup->IsShowing());
            EXPECT_EQ(game->manager->lastGiftTimestamp, "");
        }
        EXPECT_EQ(SavedSection(), nlohmann::json({{"timestamp", ""}}));
        EXPECT_TRUE(std::filesystem::exists(data / "save.json.repaired"));
        auto again = Start(Utc(2024, 1, 31, 23, 59));
        EXPECT_TRUE(again->popup->IsShowing()) << "offered until one is chosen";
    }
}

TEST_F(DayGiftManagerTest, EveryGiftCanBeDrawnAndAnEmptyListOffersNothing) {
    SetSaveFlag();
    WriteSave(R"({"daily_gift_manager":{"timestamp":"20240101"}})");
    {
        auto game =
            Start(Utc(2024, 2, 1), {{"coin", 20, nullptr}, {"coin1", 50, nullptr}, {"star", 1, nullptr}});
        game->h.GetScene().Service<engine::Random>().Seed(7);
        std::set<std::string> drawn;
        for (int i = 0; i < 200; ++i) {
            game->manager->lastGiftTimestamp = "19990101";
            const GiftData* gift = game->manager->SelectGift();
            ASSERT_NE(gift, nullptr);
            drawn.insert(gift->giftId);
            EXPECT_EQ(game->manager->lastGiftTimestamp, "20240201");
        }
        EXPECT_EQ(drawn, (std::set<std::string>{"coin", "coin1", "star"}));
    }
    WriteSave(R"({"daily_gift_manager":{"timestamp":"20240101"}})");
    auto game = Start(Utc(2024, 2, 1), {});
    EXPECT_FALSE(game->popup->IsShowing());
    EXPECT_TRUE(game->h.Logs().Contains(engine::LogLevel::Error, "[DayGiftManager]"));
    EXPECT_EQ(game->manager->SelectGift(), nullptr);
    EXPECT_EQ(game->manager->lastGiftTimestamp, "20240101") << "nothing drawn, nothing marked";
}

}  // namespace
}  // namespace Ferlo
