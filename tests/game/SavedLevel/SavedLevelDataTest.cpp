/*
 * Tests the saved progress of one level: how it starts from a LevelInfo, how it is written as JSON
 * and how it is read back. The tests change the public fields directly, as play would, and then
 * look at the derived values or send the state through text with Saved and Reload. The shortest
 * unfound length is a stored result, so a test calls CalculateShortestUnfoundWordLength before it
 * expects a value other than zero. The last tests feed in damaged JSON and words that leave the
 * board.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Utils/Utils.h"

using Ferlo::LevelInfo;
using Ferlo::SavedLevelData;

namespace {

// The default placement serves list levels, where no board position is needed.
Ferlo::WordInfo Word(const std::string& text, bool vertical = false, int row = 0, int col = 0) {
    Ferlo::WordInfo w;
    w.Word = text;
    w.SetPlacement(vertical, row, col);
    return w;
}

// 2 x 3: CAT across row 0, AT down from row 0, column 1.
LevelInfo CatGrid() {
    return LevelInfo("12", LevelInfo::Type::Grid, "CAT", {Word("CAT", false, 0, 0), Word("AT", true, 0, 1)},
                     2, 3);
}

// The words are given out of alphabetical order on purpose, so a test can tell sorted hint flags
// from flags in the given order.
LevelInfo TeaList() {
    return LevelInfo("13", LevelInfo::Type::List, "TEAM",
                     {Word("TEA"), Word("TEAM"), Word("ATE"), Word("EAT")}, 0, 0);
}

// The quotes stay unescaped here, so the result is a JSON document that Reload can parse.
std::string Saved(const SavedLevelData& state) {
    return Ferlo::Utils::ConvertToJsonString(state.DoSaveData(), false);
}

// Goes through text and not just the JSON value in memory, so errors in the writer show up too.
SavedLevelData Reload(const SavedLevelData& state) {
    return SavedLevelData(nlohmann::json::parse(Saved(state)));
}

TEST(SavedLevelData, FreshGridStateHasHiddenCellsAndHintFlagsInWordOrder) {
    LevelInfo level = CatGrid();
    SavedLevelData state(level);
    const char16_t S = SavedLevelData::HiddenCell, N = SavedLevelData::NoCell;
    // CAT opens the three cells of row 0. AT shares its A at row 0, column 1 and adds only its T
    // at row 1, column 1.
    EXPECT_EQ(state.characterGrid, (std::vector<std::vector<char16_t>>{{S, S, S}, {N, S, N}}));
    SavedLevelData::HintIndices hints{{"AT", {false, false}}, {"CAT", {false, false, false}}};
    EXPECT_EQ(state.hintIndicesUsed, hints);
    EXPECT_EQ(state.ShortestUnfoundWordLength(), 0) << "computed only when asked";
    EXPECT_FALSE(state.DataIfChanged());
}

TEST(SavedLevelData, SerialisedFormAfterFindingCat) {
    LevelInfo level = CatGrid();
    SavedLevelData state(level);
    state.foundWords.push_back("CAT");
    // The letters are set by hand because adding to foundWords does not touch the grid.
    state.characterGrid[0] = {u'C', u'A', u'T'};
    // With CAT found, only AT is left, so the length is 2. The call comes before Saved because the
    // stored result is what gets written.
    EXPECT_EQ(state.CalculateShortestUnfoundWordLength(level), 2);
    EXPECT_EQ(Saved(state),
              R"({"found_words":["CAT"],"hint_indices":[{"key":"AT","value":[false,false]},)"
              R"({"key":"CAT","value":[false,false,false]}],"character_grid":[[67,65,84],[0,32,0]],)"
              R"("extra_words":0,"found_extra_words":[],"shortest_unfound_word_length":2})");
}

TEST(SavedLevelData, RoundTripRestoresEveryFieldInOrder) {
    LevelInfo level = CatGrid();
    SavedLevelData state(level);
    // ACT and TA are not words of the level. They stand in both lists, and the count below is set
    // by hand to match.
    state.foundWords = {"AT", "ACT", "TA"};
    state.extraFoundWords = {"ACT", "TA"};
    state.extraWordNum = 2;
    (*state.HintIndicesOf("CAT"))[2] = true;
    state.characterGrid = {{u'C', u' ', u'T'}, {0, u'T', 0}};
    // AT is found and CAT is not, so the stored length is 3, and the reloaded state must give it
    // without a new calculation.
    state.CalculateShortestUnfoundWordLength(level);

    SavedLevelData back = Reload(state);
    EXPECT_EQ(back.foundWords, state.foundWords);
    EXPECT_EQ(back.extraFoundWords, state.extraFoundWords);
    EXPECT_EQ(back.extraWordNum, 2);
    EXPECT_EQ(back.hintIndicesUsed, state.hintIndicesUsed);
    EXPECT_EQ(back.characterGrid, state.characterGrid) << "0 (no cell) and 32 (hidden) stay distinct";
    EXPECT_EQ(back.ShortestUnfoundWordLength(), 3);
    // Comparing the texts as well covers the order in which the parts are written.
    EXPECT_EQ(Saved(back), Saved(state));
}

TEST(SavedLevelData, ListLevelHasNoGrid) {
    LevelInfo level = TeaList();
    SavedLevelData state(level);
    EXPECT_TRUE(state.characterGrid.empty());
    EXPECT_NE(Saved(state).find(R"("character_grid":[])"), std::string::npos);
    // An assertion that ends the test, because the lines below index up to 3.
    ASSERT_EQ(state.hintIndicesUsed.size(), 4u);
    EXPECT_EQ(state.hintIndicesUsed[0].first, "ATE") << "flags follow the level's sorted words";
    EXPECT_EQ(state.hintIndicesUsed[3].first, "TEAM");
}

TEST(SavedLevelData, ProgressMarkers) {
    LevelInfo level = TeaList();
    struct Case {
        const char* name;
        void (*change)(SavedLevelData&);
        bool changed;
    };
    for (Case c :
         {Case{"fresh", [](SavedLevelData&) {}, false},
          Case{"one extra word", [](SavedLevelData& s) { s.extraWordNum = 1; }, true},
          Case{"one hinted letter", [](SavedLevelData& s) { (*s.HintIndicesOf("EAT"))[1] = true; }, true},
          Case{"one found word", [](SavedLevelData& s) { s.foundWords.push_back("TEA"); }, true}}) {
        // Each case starts from a fresh state, so its single change alone decides the result.
        SavedLevelData state(level);
        c.change(state);
        EXPECT_EQ(state.DataIfChanged(), c.changed) << c.name;
    }
}

TEST(SavedLevelData, ShortestUnfoundWord) {
    LevelInfo level = TeaList();
    SavedLevelData state(level);
    EXPECT_EQ(state.CalculateShortestUnfoundWordLength(level), 3);
    // The three words of three letters are found, which leaves TEAM with 4.
    state.foundWords = {"ATE", "EAT", "TEA"};
    EXPECT_EQ(state.CalculateShortestUnfoundWordLength(level), 4);
    state.foundWords.push_back("tEAM");
    EXPECT_EQ(state.CalculateShortestUnfoundWordLength(level), 4) << "found words compare exactly";
    // Nothing is left to find, and that is reported as 0.
    state.foundWords.back() = "TEAM";
    EXPECT_EQ(state.CalculateShortestUnfoundWordLength(level), 0);
    EXPECT_EQ(state.ShortestUnfoundWordLength(), 0);
}

struct DamagedCase {
    const char* name;
    const char* json;
};

class DamagedSavedLevel : public testing::TestWithParam<DamagedCase> {};

// Whatever the file holds, the state loads without failing and what is unreadable comes back empty.
TEST_P(DamagedSavedLevel, LoadsAsEmptyParts) {
    // Every case is valid JSON, so the parse succeeds and the damage lies in the kinds of the
    // values.
    SavedLevelData state(nlohmann::json::parse(GetParam().json));
    EXPECT_TRUE(state.foundWords.empty());
    EXPECT_TRUE(state.hintIndicesUsed.empty());
    EXPECT_TRUE(state.characterGrid.empty());
    EXPECT_EQ(state.extraWordNum, 0);
    EXPECT_EQ(state.ShortestUnfoundWordLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSavedLevel,
    testing::Values(DamagedCase{"Empty", "{}"}, DamagedCase{"NotAnObject", "[1,2]"},
                    DamagedCase{"Null", "null"},
                    DamagedCase{"WrongKinds", R"({"found_words":"CAT","hint_indices":{},"character_grid":7,)"
                                              R"("extra_words":"two","shortest_unfound_word_length":[3]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedLevelData, OddValuesInsideArraysAreReadLeniently) {
    SavedLevelData state(nlohmann::json::parse(
        R"({"found_words":["CAT",12,null],"hint_indices":[{"key":"CAT","value":[true,1,false]},{"value":[true]},)"
        R"({"key":"CAT","value":[false]}],"character_grid":[[65601,-1,"x"],"row"],"extra_words":1e12})"));
    // The number 12 is read as its text and null as an empty string, so the list keeps its length.
    EXPECT_EQ(state.foundWords, (std::vector<std::string>{"CAT", "12", ""}));
    SavedLevelData::HintIndices hints{{"CAT", {false}}, {"", {true}}};
    EXPECT_EQ(state.hintIndicesUsed, hints) << "a repeated key keeps its place and takes the last flags";
    // 65601 is 65536 + 65, which wraps to 65, the letter A, and -1 wraps to 0xffff. The text "x"
    // gives 0, and a row that is not an array becomes an empty row.
    EXPECT_EQ(state.characterGrid, (std::vector<std::vector<char16_t>>{{u'A', u'\xffff', 0}, {}}))
        << "codes wrap to 16 bits";
    EXPECT_EQ(state.extraWordNum, SavedLevelData::MaxExtraWords) << "a count that would overflow the pay";
}

TEST(SavedLevelData, WordsOffTheBoardDoNotWriteOutsideTheGrid) {
    // CAT starts in the last column of row 1, so only its C is on the board. AT starts one row
    // above the board, so only its T lands, at row 0, column 0.
    LevelInfo level("9", LevelInfo::Type::Grid, "CAT", {Word("CAT", false, 1, 2), Word("AT", true, -1, 0)}, 2,
                    3);
    SavedLevelData state(level);
    const char16_t S = SavedLevelData::HiddenCell, N = SavedLevelData::NoCell;
    EXPECT_EQ(state.characterGrid, (std::vector<std::vector<char16_t>>{{S, N, N}, {N, N, S}}));
}

}  // namespace
