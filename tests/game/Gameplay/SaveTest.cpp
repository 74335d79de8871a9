#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameplayFixture.h"
#include "engine/platform/Preferences.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/Grid.h"
#include "game/Utils/Utils.h"

namespace Ferlo {
namespace {

using Kind = scene::GameScreen::HintKind;

class GameSave : public GameplayFixture {
  protected:
    void SetUp() override { WriteContent(StandardPacks()); }

    void WriteData(const char* name, const std::string& text) {
        std::ofstream(DataDirectory() / name) << text;
    }
    nlohmann::json SavedSection() {
        std::ifstream in(DataDirectory() / "save.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str()).at("game");
    }
    static std::string Section(const std::string& levels, int coins, int lastCompleted, int version = 2) {
        std::string head = version ? "{\"version\":" + std::to_string(version) + "," : "{";
        return head + "\"levels\":" + levels + ",\"coins\":" + std::to_string(coins) +
               ",\"game_points\":9,\"num_levels_till_ad_shown\":1,\"last_completed_level_number\":" +
               std::to_string(lastCompleted) + "}";
    }
    std::vector<std::string> LoadedIds() {
        std::vector<std::string> ids;
        for (const auto& entry : Controller().levelSaveDatas.Entries()) {
            ids.push_back(entry.first);
        }
        return ids;
    }
};

TEST_F(GameSave, SectionHoldsProgressAndEveryStartedLevel) {
    Start();
    Begin(2);
    Swipe("EAT");
    EXPECT_EQ(
        Utils::ConvertToJsonString(Controller().SaveData(), false),
        "{\"version\":2,\"levels\":[{\"id\":\"2\",\"data\":{\"found_words\":[\"EAT\"],\"hint_indices\":["
        "{\"key\":\"EAT\",\"value\":[false,false,false]},{\"key\":\"SEA\",\"value\":[false,false,false]},"
        "{\"key\":\"SEAT\",\"value\":[false,false,false,false]}],\"character_grid\":[],\"extra_words\":0,"
        "\"found_extra_words\":[],\"shortest_unfound_word_length\":3}}],\"coins\":500,\"game_points\":0,"
        "\"num_levels_till_ad_shown\":0,\"last_completed_level_number\":0}");
}

TEST_F(GameSave, HalfPlayedLevelResumesAfterQuitWithTheSameLettersVisible) {
    Start();
    Begin(1);
    Swipe("SEA");
    Swipe("SET");  // an extra word
    TapHint(Kind::Targeted);
    TapCell(2, 2);
    StepSeconds(1.5f);
    const SavedLevelData before = State();
    Restart();
    EXPECT_EQ(Controller().Coins, 475);
    Begin(1);
    EXPECT_EQ(State().foundWords, before.foundWords);
    EXPECT_EQ(State().characterGrid, before.characterGrid);
    EXPECT_EQ(State().hintIndicesUsed, before.hintIndicesUsed);
    EXPECT_EQ(State().extraWordNum, 1);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const GridBlock::State expected = row == 0               ? GridBlock::State::Found
                                              : row == 2 && col == 2 ? GridBlock::State::Hint
                                                                     : GridBlock::State::Blank;
            EXPECT_EQ(Cell(row, col)->CurrentState, expected) << row << ", " << col;
        }
    }
    EXPECT_EQ(Screen().wheel.extraWordBtn->numTxt->GetText(), "1");
}

TEST_F(GameSave, PauseWritesTheSection) {
    Start();
    Controller().Coins = 123;
    h().GetScene().SetApplicationPaused(true);
    EXPECT_EQ(SavedSection().at("coins"), 123);
}

TEST_F(GameSave, OlderVersionTakesProgressFromCompletedMarksAndDropsEmptyLevels) {
    WriteData("save.json",
              "{\"game\":" +
                  Section("[{\"id\":\"1\",\"data\":{\"completed\":true}},{\"id\":\"2\",\"data\":{"
                          "\"completed\":true}},{\"id\":\"3\",\"data\":{\"completed\":true}},"
                          "{\"id\":\"4\",\"data\":{\"found_words\":[\"SEA\"]}}]",
                          77, 0, 1) +
                  "}");
    Start();
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 3);
    EXPECT_EQ(Controller().Coins, 77);
    EXPECT_EQ(Controller().GamePoints, 9);
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"4"}));
}

TEST_F(GameSave, SectionWithoutVersionIsAnOlderOne) {
    WriteData("save.json",
              "{\"game\":" +
                  Section("[{\"id\":\"2\",\"data\":{\"completed\":true}},{\"id\":\"3\"}]", 5, 0, 0) + "}");
    Start();
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 2);
    EXPECT_TRUE(LoadedIds().empty());
}

TEST_F(GameSave, CurrentVersionKeepsEveryListedLevel) {
    WriteData("save.json",
              "{\"game\":" +
                  Section("[{\"id\":\"1\",\"data\":{}},{\"id\":\"2\",\"data\":{\"found_words\":[\"EAT\"]}}]",
                          40, 1) +
                  "}");
    Start();
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 1);
    Begin(2);
    EXPECT_EQ(State().foundWords, (std::vector<std::string>{"EAT"}));
}

TEST_F(GameSave, LegacyFileIsReadOnceAndGoesOnceTheStoreHoldsItsValues) {
    WriteData("game.json", Section("[]", 321, 2));
    WriteData("save.json", "{\"game\":" + Section("[]", 1, 1) + "}");
    Start();
    EXPECT_EQ(Controller().Coins, 321);
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 2);
    Restart();
    EXPECT_FALSE(std::filesystem::exists(DataDirectory() / "game.json"));
    EXPECT_EQ(SavedSection().at("coins"), 321);
    EXPECT_EQ(Controller().Coins, 321);
}

TEST_F(GameSave, UnreadableLegacyFileIsSetAsideAndTheStoreIsReadInstead) {
    WriteData("game.json", "not a save");
    WriteData("save.json", "{\"game\":" + Section("[]", 66, 1) + "}");
    Start();
    EXPECT_EQ(Controller().Coins, 66);
    EXPECT_FALSE(std::filesystem::exists(DataDirectory() / "game.json"));
    EXPECT_TRUE(std::filesystem::exists(DataDirectory() / "game.json.corrupt"));
}

TEST_F(GameSave, NewPlayerStartsWithCoinsAndStaysMarkedNew) {
    Start();
    EXPECT_EQ(Controller().Coins, 500);
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 0);
    EXPECT_EQ(Controller().versionNewUser114, 1);
    Controller().LastCompletedLevelNumber = 4;
    Restart();
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 4);
    EXPECT_EQ(Controller().versionNewUser114, 1);
}

TEST_F(GameSave, PlayerWithProgressFromBeforeTheGuidesIsNotNew) {
    WriteData("save.json", "{\"game\":" + Section("[]", 10, 5) + "}");
    Start();
    EXPECT_EQ(Controller().versionNewUser114, 0);
    EXPECT_FALSE(h().GetScene().Service<engine::Preferences>().HasKey("newUser114"));
}

}  // namespace
}  // namespace Ferlo
