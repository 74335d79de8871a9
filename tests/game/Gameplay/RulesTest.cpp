/*
 * Checks the game rules directly on level and state objects, without a scene. The progress and
 * hint tests build a level, make a SavedLevelData from it, fill in what the player has done, and
 * then ask LevelProgressRules or HintPicker what follows. Found words, hint flags and the
 * character grid are separate parts of that state, so a test sets the ones its rule depends on.
 * The remaining tests check point awards, letter offsets and the order of the saved-level table.
 */
#include <gtest/gtest.h>

#include <set>

#include "RuleLevels.h"
#include "engine/fx/Random.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/HintPicker.h"
#include "game/Manager/LevelAwards.h"
#include "game/Manager/LevelProgressRules.h"
#include "game/Manager/SavedLevelTable.h"

namespace Ferlo {
namespace {

using RuleLevels::Cross;
using RuleLevels::List;
using RuleLevels::Placed;

TEST(LevelProgressRules, WordsCompletedByCrossingLettersCountAsFound) {
    LevelInfo level = Cross();
    SavedLevelData state(level);
    // Neither word completes SAT: SEA shows its S and ATE its A, but its T in row 2 is still
    // hidden, so both calls return an empty list.
    for (const char* text : {"SEA", "ATE"}) {
        state.foundWords.push_back(text);
        LevelProgressRules::PlaceWordOnBoardGrid(state, *level.GetLevelWordInfo(text));
        EXPECT_TRUE(
            LevelProgressRules::ChecksForFoundWords(level, state, *level.GetLevelWordInfo(text)).empty());
    }
    EXPECT_TRUE(LevelProgressRules::IsHiddenCell(state, 2, 0));
    const WordInfo& tea = *level.GetLevelWordInfo("TEA");
    state.foundWords.push_back("TEA");
    LevelProgressRules::PlaceWordOnBoardGrid(state, tea);
    // The T of TEA at row 2, column 0 is the last letter SAT lacked. SAT is returned and also
    // appended to foundWords, while TEA, the word just placed, is not part of the result.
    std::vector<const WordInfo*> completed = LevelProgressRules::ChecksForFoundWords(level, state, tea);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->Word, "SAT");
    EXPECT_EQ(state.foundWords, (std::vector<std::string>{"SEA", "ATE", "TEA", "SAT"}));
    EXPECT_TRUE(LevelProgressRules::IsBoardFinish(level, state));
    EXPECT_TRUE(LevelProgressRules::ChecksIsFoundWord(state, *level.GetLevelWordInfo("SAT")));
    EXPECT_EQ(state.foundWords.size(), 4u) << "a word already found is not added twice";
}

TEST(LevelProgressRules, SavedGridSmallerThanTheLevelIsNeverWrittenOutside) {
    LevelInfo level = Cross();
    SavedLevelData state(level);
    state.characterGrid.resize(2);  // as saved before the level grew a row
    const WordInfo& tea = *level.GetLevelWordInfo("TEA");
    LevelProgressRules::PlaceWordOnBoardGrid(state, tea);
    // TEA lies in row 2, which this grid lacks. The write has to be dropped, not answered by
    // growing the grid.
    EXPECT_EQ(state.characterGrid.size(), 2u);
    EXPECT_FALSE(LevelProgressRules::ChecksIsFoundWord(state, tea))
        << "a cell outside the grid is not visible";
    EXPECT_FALSE(LevelProgressRules::IsHiddenCell(state, 2, 0));
}

TEST(HintPicker, SingleHintPrefersTheEarliestNextLetter) {
    // SEA found: SAT's first letter is visible (next position 1); ATE and TEA show nothing (position 0), and
    // ATE comes first in the level's order.
    LevelInfo level = Cross();
    SavedLevelData state(level);
    state.foundWords.push_back("SEA");
    LevelProgressRules::PlaceWordOnBoardGrid(state, *level.GetLevelWordInfo("SEA"));
    // The result is the position of the first letter that is still hidden. SAT shares its S with
    // SEA, so its next is 1; SEA is fully visible and gives -1.
    EXPECT_EQ(HintPicker::GetWordHintIndex(level, state, *level.GetLevelWordInfo("SAT")), 1);
    EXPECT_EQ(HintPicker::GetWordHintIndex(level, state, *level.GetLevelWordInfo("SEA")), -1);
    auto pick = HintPicker::PickSingle(level, state);
    // ASSERT and not EXPECT: the next lines dereference the pick, so the test has to stop here
    // when it is empty.
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->word->Word, "ATE");
    EXPECT_EQ(pick->letterIndex, 0);
}

TEST(HintPicker, SingleHintSkipsAWordWhoseNextLetterComesLater) {
    // The shorter word has its first letter visible through a found crossing word; the longer shows nothing.
    LevelInfo level("1", LevelInfo::Type::Grid, "SEAT",
                    {Placed("SEA", false, 0, 0), Placed("SAT", true, 0, 0), Placed("TEAS", false, 2, 0)}, 3,
                    4);
    SavedLevelData state(level);
    state.foundWords.push_back("SEA");
    LevelProgressRules::PlaceWordOnBoardGrid(state, *level.GetLevelWordInfo("SEA"));
    EXPECT_EQ(HintPicker::GetWordHintIndex(level, state, *level.GetLevelWordInfo("SAT")), 1);
    // SAT comes earlier in the level than TEAS, but its next position is 1 and that of TEAS is 0.
    // The position decides first; the level's order only settles ties.
    auto pick = HintPicker::PickSingle(level, state);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->word->Word, "TEAS");
    EXPECT_EQ(pick->letterIndex, 0);
}

TEST(HintPicker, HintedAndVisibleLettersAreSkippedUntilNothingIsLeft) {
    LevelInfo level = Cross();
    SavedLevelData state(level);
    const WordInfo& sat = *level.GetLevelWordInfo("SAT");
    (*state.HintIndicesOf("SAT"))[0] = true;
    LevelProgressRules::PlaceLetterOnBoardGrid(state, sat, 0);
    LevelProgressRules::PlaceLetterOnBoardGrid(state, sat, 1);  // visible through ATE
    // Positions 0 and 1 are taken, which leaves 2. Once that letter is placed too, the answer
    // turns to -1.
    EXPECT_EQ(HintPicker::GetWordHintIndex(level, state, sat), 2);
    LevelProgressRules::PlaceLetterOnBoardGrid(state, sat, 2);
    EXPECT_EQ(HintPicker::GetWordHintIndex(level, state, sat), -1);
}

TEST(HintPicker, MultipleOnAGridTakesEachHiddenCellOnce) {
    LevelInfo level = Cross();
    SavedLevelData state(level);
    for (const char* text : {"SEA", "ATE"}) {
        // The words go on the grid but not into foundWords, so the picks below follow from the
        // cells alone.
        LevelProgressRules::PlaceWordOnBoardGrid(state, *level.GetLevelWordInfo(text));
    }
    engine::Random random(7);
    // Five are asked for, but rows 0 and 1 are full and only row 2 is left. Its first cell belongs
    // to both SAT and TEA and must still be picked once.
    std::vector<HintPicker::Target> picks = HintPicker::PickMultipleForGrid(level, state, 5, random);
    ASSERT_EQ(picks.size(), 3u) << "only three cells are hidden";
    // Each cell as the first word covering it in the level's order: SAT comes before TEA.
    std::set<std::pair<std::string, int>> cells;
    // Gathered in a set because the order of random picks is not part of the rule.
    for (const auto& pick : picks) {
        cells.insert({pick.word->Word, pick.letterIndex});
    }
    EXPECT_EQ(cells, (std::set<std::pair<std::string, int>>{{"SAT", 2}, {"TEA", 1}, {"TEA", 2}}));
}

TEST(HintPicker, MultipleOnAListSkipsFoundWordsAndHintedLetters) {
    LevelInfo level = List({"SEA", "EAT", "SEAT"});
    SavedLevelData state(level);
    // A list level has no character grid, so found words and hint flags are what rule a letter
    // out.
    state.foundWords.push_back("EAT");
    (*state.HintIndicesOf("SEA"))[1] = true;
    engine::Random random(3);
    std::vector<HintPicker::Target> picks = HintPicker::PickMultipleForList(level, state, 10, random);
    ASSERT_EQ(picks.size(), 6u) << "SEA's two free letters and SEAT's four";
    std::set<std::pair<std::string, int>> seen;
    for (const auto& pick : picks) {
        EXPECT_NE(pick.word->Word, "EAT");
        EXPECT_FALSE(pick.word->Word == "SEA" && pick.letterIndex == 1);
        EXPECT_TRUE(seen.insert({pick.word->Word, pick.letterIndex}).second) << "each letter once";
    }
    // With six letters free, the requested count is the limit. The state is the same as before:
    // picking does not mark letters as hinted.
    EXPECT_EQ(HintPicker::PickMultipleForList(level, state, 2, random).size(), 2u);
}

struct PointsCase {
    int letters;
    int level;
    int points;
};

class LevelPoints : public testing::TestWithParam<PointsCase> {};

TEST_P(LevelPoints, LettersTimesRoundedRootOfTheLevel) {
    EXPECT_EQ(LevelAwards::GamePoints(GetParam().letters, GetParam().level), GetParam().points);
}

// Level 7 has the root 2.65, rounded to 3, so 5 letters give 15. Level 2 has 1.41, rounded down to
// 1, and level 6200 has 78.74, rounded to 79, so 7 letters give 553. Level 0 gives no points.
INSTANTIATE_TEST_SUITE_P(Table, LevelPoints,
                         testing::Values(PointsCase{5, 1, 5}, PointsCase{5, 7, 15}, PointsCase{6, 13, 24},
                                         PointsCase{3, 2, 3}, PointsCase{7, 6200, 553}, PointsCase{4, 0, 0}));

TEST(LetterFlight, LettersStandSideBySideAroundTheCentre) {
    auto offsets = [](int count) {
        std::vector<float> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(GamePlayController::GetPosX(i, count));
        }
        return out;
    };
    // Letters are 70 apart and the row is centred on 0, so letter i of n sits at (i - (n - 1) / 2)
    // * 70 with the half kept: the first of four is at -1.5 * 70 = -105.
    EXPECT_EQ(offsets(4), (std::vector<float>{-105, -35, 35, 105}));
    EXPECT_EQ(offsets(3), (std::vector<float>{-70, 0, 70}));
    EXPECT_EQ(offsets(1), (std::vector<float>{0}));
    EXPECT_EQ(offsets(2), (std::vector<float>{-35, 35}));
}

TEST(SavedLevelTable, KeepsFirstInsertionOrderWhenAStateIsReplaced) {
    SavedLevelTable table;
    LevelInfo level = List({"SEA"});
    auto a = std::make_shared<SavedLevelData>(level);
    auto b = std::make_shared<SavedLevelData>(level);
    table.Set("12", a);
    table.Set("3", a);
    // Replacing the state must not move 12 behind 3, and sorting by number would also put 3 first.
    table.Set("12", b);
    ASSERT_EQ(table.Size(), 2u);
    EXPECT_EQ(table.Entries()[0].first, "12");
    EXPECT_EQ(table.Entries()[0].second, b);
    table.Remove("12");
    EXPECT_EQ(table.Find("12"), nullptr);
    EXPECT_EQ(table.Find("3"), a);
}

}  // namespace
}  // namespace Ferlo
