/*
 * Starts the game on prepared save files and checks what it loads, repairs and writes back. A test
 * puts text into the data directory, and the controller takes its coins, points, progress and
 * level states from there at the start. Play then changes the controller, and a pause, a quit, a
 * completed level or a coin change brings the values to save.json, where they are read back from
 * disk. The directory outlives a restart, so a second start shows what was really kept, and tests
 * with several rounds have to replace the files of the round before.
 */
#include <filesystem>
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
    // Only the content is written here. Saves are read while the game starts, so a test puts its
    // files in place first and then calls Start itself.
    void SetUp() override { WriteContent(StandardPacks()); }

    void WriteData(const char* name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before the game looks for it.
        std::ofstream(DataDirectory() / name) << text;
    }
    // Reads the file, not the controller, so it shows what a killed process would leave. A missing
    // file, bad JSON or a missing game section throws and fails the test.
    nlohmann::json SavedSection() {
        std::ifstream in(DataDirectory() / "save.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str()).at("game");
    }
    // Builds a bare section: the older game.json holds it as the whole file, while save.json needs
    // it wrapped under "game". Version 0 leaves the version key out; points are fixed at 9 and the
    // ad counter at 1.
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
    // How many of the catalogue's levels hold their files in memory.
    int ReadLevelCount() {
        int read = 0;
        for (const PackData& pack : Controller().PackInfos()) {
            for (const CategoryData& chapter : pack.categoryDatas) {
                for (const LevelInfo& level : chapter.LevelDatas) {
                    read += level.IsRead() ? 1 : 0;
                }
            }
        }
        return read;
    }
};

TEST_F(GameSave, SectionHoldsProgressAndEveryStartedLevel) {
    Start();
    Begin(2);
    Swipe("EAT");
    // The text is compared whole, so the order of the keys counts too. Words without a used hint
    // are listed as well, and a list level has an empty character grid. With EAT found, SEA is the
    // shortest word left, hence 3.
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
    // This has to be a copy, because State refers into the running game, which Restart replaces.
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
            // SEA filled row 0, the hint opened (2, 2), and the rest must still be blank. SET is
            // not a word of the grid and shows only in the extra word counter.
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

// In version 1 the completed marks win over the stored number 0 and give 3. Levels 1 to 3 hold
// nothing but their mark and are dropped; level 4 has a found word and stays.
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
    EXPECT_EQ(ReadLevelCount(), 0) << "every level's id was read to find the progress; none is kept";
}

// Only level 2 is marked, yet progress becomes 2: the marked level's number counts, not how many
// marks there are. Level 3 has no data at all and is dropped too.
TEST_F(GameSave, SectionWithoutVersionIsAnOlderOne) {
    WriteData("save.json",
              "{\"game\":" +
                  Section("[{\"id\":\"2\",\"data\":{\"completed\":true}},{\"id\":\"3\"}]", 5, 0, 0) + "}");
    Start();
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 2);
    EXPECT_TRUE(LoadedIds().empty());
}

// Under version 2 the stored number is taken as it is, and a state with empty data, such as level
// 1's, is kept.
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

// A saved state of a level the catalogue does not have can never be played: it is dropped (the file as it was
// is kept aside), so junk neither slows every start nor grows the file. States of real levels stay, in order.
TEST_F(GameSave, StatesOfLevelsNotInTheCatalogueAreDropped) {
    std::string levels = "[";
    // The catalogue has levels 1 to 4, so 0, 5, -1 and the huge number match nothing, 02 is not
    // how level 2's id is written, and the second 2 is a duplicate. What remains keeps the order
    // of the file: 2, 1, 4.
    for (const char* id : {"2", "junk", "0", "5", "02", "-1", "", "1", "2", "99999999999", "4"}) {
        levels += std::string(levels.size() > 1 ? "," : "") + R"({"id":")" + id +
                  R"(","data":{"found_words":["EAT"]}})";
    }
    WriteData("save.json", "{\"game\":" + Section(levels + "]", 40, 1) + "}");
    Start();
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"2", "1", "4"}));
    EXPECT_EQ(ReadLevelCount(), 0) << "the levels looked at are let go of again";
    h().GetScene().SetApplicationPaused(true);
    std::vector<std::string> saved;
    const nlohmann::json section = SavedSection();
    for (const auto& level : section.at("levels")) {
        saved.push_back(level.at("id"));
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"2", "1", "4"}));
    EXPECT_TRUE(std::filesystem::exists(DataDirectory() / "save.json.repaired"));
}

// The older file is taken over by a save without progress of its own (none, or a new player's), and goes
// once the store holds its values.
TEST_F(GameSave, LegacyFileIsReadOnceAndGoesOnceTheStoreHoldsItsValues) {
    for (const std::string& save :
         {std::string(), std::string(R"({"sound_manager":{"is_music_on":true}})"),
          std::string(R"({"game":{"version":2,"levels":[],"coins":500,"game_points":0,)"
                      R"("num_levels_till_ad_shown":0,"last_completed_level_number":0}})")}) {
        SCOPED_TRACE(save);
        // The save left by the round before holds progress, and with it in place the older file
        // would not be read.
        std::filesystem::remove(DataDirectory() / "save.json");
        WriteData("game.json", Section("[]", 321, 2));
        if (!save.empty()) {
            WriteData("save.json", save);
        }
        Start();
        EXPECT_EQ(Controller().Coins, 321);
        EXPECT_EQ(Controller().LastCompletedLevelNumber, 2);
        Restart();
        EXPECT_FALSE(std::filesystem::exists(DataDirectory() / "game.json"));
        EXPECT_EQ(SavedSection().at("coins"), 321);
        EXPECT_EQ(Controller().Coins, 321);
        h().GetScene().Shutdown();
    }
}

// A leftover older file must not wind a player back: with progress in the save, the older file is not read,
// is left as it was, and the log says so.
TEST_F(GameSave, LegacyFileBesideASaveWithProgressIsLeftAsItIs) {
    const std::string legacy = Section("[]", 7, 5);
    for (const std::string& levels : {std::string("[]"), std::string(R"([{"id":"2","data":{}}])")}) {
        SCOPED_TRACE(levels);
        WriteData("game.json", legacy);
        // The two rounds show progress in different ways: completed levels up to 3 without any
        // states, then a started level 2 with the number still 0.
        WriteData("save.json", "{\"game\":" + Section(levels, 3720, levels == "[]" ? 3 : 0) + "}");
        Start();
        EXPECT_EQ(Controller().Coins, 3720);
        h().GetScene().SetApplicationPaused(true);
        EXPECT_EQ(SavedSection().at("coins"), 3720);
        std::ifstream in(DataDirectory() / "game.json");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), legacy);
        EXPECT_TRUE(h().Logs().Contains(engine::LogLevel::Warning, "holds progress of its own"));
        h().GetScene().Shutdown();
    }
}

TEST_F(GameSave, UnreadableLegacyFileIsSetAsideAndTheStoreIsReadInstead) {
    WriteData("game.json", "not a save");
    WriteData("save.json", R"({"game":{"version":2,"levels":[],"coins":66}})");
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
    // With 4 levels done, the next start could take this for an old player. The 1 after it shows
    // that the mark was kept from the first start, not worked out again from progress.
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

// ---- Written when it matters, not only at pause and quit ----

TEST_F(GameSave, ACompletedLevelIsOnDiskAtOnce) {
    Start();
    Begin(2);
    for (const char* word : {"SEA", "EAT", "SEAT"}) {
        Swipe(word);
    }
    ASSERT_EQ(Controller().LastCompletedLevelNumber, 2);
    // No pause, no quit: a process killed now keeps the level.
    EXPECT_EQ(SavedSection().at("last_completed_level_number"), 2);
    EXPECT_EQ(SavedSection().at("game_points"), Controller().GamePoints);
}

TEST_F(GameSave, CoinsSpentOnAHintAreOnDiskWithinASecond) {
    Start();
    Begin(1);
    TapHint(Kind::Single);
    StepSeconds(0.8f);
    ASSERT_EQ(Controller().Coins, 490);
    EXPECT_EQ(SavedSection().at("coins"), 490);
    TapHint(Kind::Single);
    StepSeconds(0.8f);
    ASSERT_EQ(Controller().Coins, 480);
    // A coin change within a second of the last write waits until that second is over. The second
    // tap comes 0.8 seconds after the first, and this step brings the total to 1.9.
    StepSeconds(0.3f);
    EXPECT_EQ(SavedSection().at("coins"), 480) << "the second spend, a second after the first";
}

TEST_F(GameSave, RewardedCoinsAreOnDisk) {
    Start();
    Controller().GiveActualCoins(20, false);
    EXPECT_EQ(SavedSection().at("coins"), 520);
}

// The limits keep what play adds far from the int range (a balance near INT_MAX overflowed on the next
// reward), and a progress number within the catalogue of four levels.
constexpr int MaxSavedCount = 1'000'000'000;

// The inputs are raw JSON text, so that numbers beyond int and values of the wrong kind can be put
// into the file.
struct RangeCase {
    const char* name;
    std::string coins, points, last;
    int expectedCoins, expectedPoints, expectedLast;
};

// GameSave already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SavedCounters : public GameSave, public testing::WithParamInterface<RangeCase> {};

TEST_P(SavedCounters, AreBroughtIntoRangeAndARepairedFileIsKept) {
    const RangeCase& c = GetParam();
    const std::string file = "{\"game\":{\"version\":2,\"levels\":[],\"coins\":" + c.coins +
                             ",\"game_points\":" + c.points + ",\"num_levels_till_ad_shown\":0," +
                             "\"last_completed_level_number\":" + c.last + "}}";
    WriteData("save.json", file);
    Start();
    EXPECT_EQ(Controller().Coins, c.expectedCoins);
    EXPECT_EQ(Controller().GamePoints, c.expectedPoints);
    EXPECT_EQ(Controller().LastCompletedLevelNumber, c.expectedLast);
    Restart();
    // The case that needs no repair is known by its name, so renaming it would change what is
    // expected here.
    const bool repaired = std::string(c.name) != "InRange";
    EXPECT_EQ(std::filesystem::exists(DataDirectory() / "save.json.repaired"), repaired);
    if (repaired) {
        std::ifstream kept(DataDirectory() / "save.json.repaired");
        std::stringstream text;
        text << kept.rdbuf();
        EXPECT_EQ(text.str(), file) << "the file as it was, for recovery by hand";
    }
}

// Counts above the limit become 1,000,000,000 and progress beyond the catalogue becomes 4;
// negative numbers become 0. Values of the wrong kind also become 0, not a new player's 500 coins.
// The names become part of the test names, where gtest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SavedCounters,
                         testing::Values(RangeCase{"InRange", "340", "57", "3", 340, 57, 3},
                                         RangeCase{"NearTheIntLimit", "2147483647", "2147483647",
                                                   "2147483647", MaxSavedCount, MaxSavedCount, 4},
                                         RangeCase{"Beyond64Bits", "1e300", "99999999999999999999", "1e300",
                                                   MaxSavedCount, MaxSavedCount, 4},
                                         RangeCase{"Negative", "-40", "-2147483648", "-3", 0, 0, 0},
                                         RangeCase{"WrongKinds", "\"lots\"", "[1]", "true", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSave, ABalanceAtTheLimitStillTakesEveryReward) {
    WriteData("save.json", "{\"game\":" + Section("[]", 2147483647, 0) + "}");
    Start();
    Begin(2);
    for (const char* word : {"SEA", "EAT", "SEAT"}) {
        Swipe(word);
    }
    Controller().GiveActualCoins(100, true);
    // Loading cuts the balance to 1,000,000,000, completing level 2 pays no coins because it does
    // not end its chapter, and 100 given with true adds 1,000. The limit is applied at loading, so
    // play can go above it.
    EXPECT_EQ(Controller().Coins, MaxSavedCount + 1000);
    StepSeconds(1.1f);  // the reward came within a second of the completion's write
    EXPECT_EQ(SavedSection().at("coins"), Controller().Coins);
}

TEST_F(GameSave, AnUnreadableSavePlaysOnWithoutSaving) {
    // A directory in the save's place cannot be read as a file. The file put inside it shows at
    // the end whether anything was deleted or replaced.
    std::filesystem::create_directory(DataDirectory() / "save.json");
    WriteData("save.json/progress", "the player's");
    Start();
    EXPECT_EQ(Controller().Coins, 500) << "plays as a new player";
    Begin(2);
    for (const char* word : {"SEA", "EAT", "SEAT"}) {
        Swipe(word);
    }
    Restart();
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 0) << "nothing was saved";
    EXPECT_TRUE(std::filesystem::is_directory(DataDirectory() / "save.json"));
    std::ifstream kept(DataDirectory() / "save.json/progress");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "the player's");
}

}  // namespace
}  // namespace Ferlo
