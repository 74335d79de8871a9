/*
 * Checks hints from the button press to the landing of the marker, on the grid and on word lists:
 * which letter is revealed, when coins are taken and what happens if the game moves on during the
 * flight. Most tests begin a level, tap a hint, step 0.8 seconds so the marker lands, then compare
 * the saved state, the board cells and the balance. The balance starts at 500, a single hint costs
 * 10, a targeted one 25 and a multiple one at most 50. Levels 1 and 4 are the same cross grid,
 * level 2 is a list.
 */
#include <gmock/gmock.h>

#include "GameplayFixture.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/Grid.h"
#include "game/Manager/HintPicker.h"
#include "game/Manager/WordBoardList.h"

namespace Ferlo {
namespace {

using Kind = scene::GameScreen::HintKind;

// Each test gets fresh folders and a newly started game, so balances and saved levels do not leak
// from one test to the next.
class Hints : public GameplayFixture {
  protected:
    void SetUp() override {
        WriteContent(StandardPacks());
        Start();
    }

    // Looks at the first marker only, which is enough for a single or a targeted hint; a multiple
    // hint may use more.
    bool MarkerFlying() { return Controller().hintParticals[0]->GetGameObject().ActiveSelf(); }
    // Returns a copy of the hint flags, one per letter. The word must have an entry in the saved
    // state, since the result is dereferenced unchecked.
    std::vector<bool> Flags(const std::string& word) { return *State().HintIndicesOf(word); }
    // Counts in the saved state, not on the drawn board, and is meant for grid levels.
    int HiddenCells() {
        int hidden = 0;
        for (const auto& row : State().characterGrid) {
            hidden += int(std::count(row.begin(), row.end(), SavedLevelData::HiddenCell));
        }
        return hidden;
    }
};

TEST_F(Hints, SingleHintFliesToItsCellAndIsPaidOnLanding) {
    Begin(1);
    TapHint(Kind::Single);
    EXPECT_TRUE(MarkerFlying());
    EXPECT_EQ(Controller().Coins, 500) << "nothing is paid before the marker lands";
    StepSeconds(0.8f);
    EXPECT_FALSE(MarkerFlying());
    // Every word starts at its first letter; ATE is the first in the level's order.
    EXPECT_EQ(Flags("ATE"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(State().characterGrid[1][0], u'A');
    EXPECT_EQ(Cell(1, 0)->CurrentState, GridBlock::State::Hint);
    EXPECT_EQ(Controller().Coins, 490);
}

// Only the first tap may count: 500 - 10 = 490 and one cell fewer than nine. A second single hint
// would leave 480.
TEST_F(Hints, HintButtonPressedDuringAFlightIsIgnored) {
    Begin(1);
    TapHint(Kind::Single);
    TapHint(Kind::Single);
    TapHint(Kind::Multiple);
    StepSeconds(0.8f);
    EXPECT_EQ(Controller().Coins, 490);
    EXPECT_EQ(HiddenCells(), 8);
}

struct RefusalCase {
    const char* name;
    Kind kind;
    int coins;  // just below the price
};

class HintRefusal : public Hints, public testing::WithParamInterface<RefusalCase> {};

// The wait after the tap matters: had a marker taken off in spite of the short balance, it would
// have landed by then and changed the coins or the hidden cells.
TEST_P(HintRefusal, ShortBalanceOpensNotEnoughCoinsAndChangesNothing) {
    Begin(1);
    Controller().Coins = GetParam().coins;
    TapHint(GetParam().kind);
    StepSeconds(0.8f);
    EXPECT_EQ(Popup("not_enough_coins").openings.size(), 1u);
    EXPECT_EQ(Controller().Coins, GetParam().coins);
    EXPECT_FALSE(Controller().PlayerTargetHintFlag);
    EXPECT_EQ(HiddenCells(), 9);
}

// Each balance is one coin short of its price, 10, 25 and 50, so a comparison that is off by one
// would let the hint through.
INSTANTIATE_TEST_SUITE_P(Kinds, HintRefusal,
                         testing::Values(RefusalCase{"Single", Kind::Single, 9},
                                         RefusalCase{"Targeted", Kind::Targeted, 24},
                                         RefusalCase{"Multiple", Kind::Multiple, 49}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hints, MultipleHintRevealsWhatIsLeftChargingPerLetterAndCompletesTheLevelOnce) {
    Begin(1);
    Swipe("SEA");
    Swipe("ATE");  // its last letter carries a coin
    StepSeconds(0.8f);
    // The starting 500 plus 10 for the coin on ATE.
    ASSERT_EQ(Controller().Coins, 510);
    // SEA and ATE uncover rows 0 and 1, which leaves T, E and A in row 2.
    ASSERT_EQ(HiddenCells(), 3);
    TapHint(Kind::Multiple);
    StepSeconds(0.8f);
    EXPECT_EQ(HiddenCells(), 0);
    // The price per letter is a whole-number division, 50 / 3 = 16, so three letters cost 48 and
    // the balance ends at 462.
    EXPECT_EQ(Controller().Coins, 510 - 3 * (50 / 3));
    EXPECT_THAT(State().foundWords, testing::UnorderedElementsAre("SEA", "ATE", "TEA", "SAT"))
        << "completed by hints, in the order the letters were drawn, without flights";
    EXPECT_TRUE(FlyingLetters().empty());
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 1);
    // The popup opens some time after the level is completed. The extra wait lets it appear, and
    // would also let a second one show up.
    StepSeconds(1.2f);
    EXPECT_EQ(Popup("level_complete").openings.size(), 1u);
}

// Five letters at a third of the price each would cost more than the button says; with any balance that
// affords the button, the hint costs at most the button's price and leaves the balance at 0 or above.
TEST_F(Hints, MultipleHintNeverCostsMoreThanItsButton) {
    // At 16 coins a letter, five letters would come to 80, more than any of these balances, so
    // each of them would go below zero without the cap.
    for (int coins : {50, 55, 66, 79}) {
        SCOPED_TRACE(coins);
        Begin(4);  // the cross level again, all nine cells hidden
        ASSERT_EQ(HiddenCells(), 9);
        Controller().Coins = coins;
        TapHint(Kind::Multiple);
        StepSeconds(0.8f);
        ASSERT_EQ(HiddenCells(), 4) << "five letters, one per marker";
        // The coin on ATE's last letter pays when a hint reveals it.
        const int coinPaid = Cell(1, 2)->CurrentState == GridBlock::State::Blank ? 0 : 10;
        EXPECT_EQ(coins + coinPaid - Controller().Coins, 50);
        EXPECT_GE(Controller().Coins, 0);
        // Drops the saved progress of level 4, so that the next pass begins with nine hidden cells
        // again.
        Controller().levelSaveDatas.Remove("4");
    }
}

// The balance covers a targeted hint when the mode is switched on, but no longer when the cell is
// tapped, so the price has to be checked at the tap as well.
TEST_F(Hints, TargetedTapThatCanNoLongerBePaidForIsRefused) {
    Begin(1);
    Controller().Coins = 60;
    TapHint(Kind::Targeted);
    ASSERT_TRUE(Controller().PlayerTargetHintFlag);
    TapHint(Kind::Multiple);
    TapCell(0, 0);  // while the multiple hint flies: ignored, the mode stays on
    EXPECT_TRUE(Controller().PlayerTargetHintFlag);
    StepSeconds(0.8f);
    const int left = Controller().Coins;
    // From 60 the multiple hint leaves 10, or 20 if it revealed ATE's coin; both are below the 25
    // of a targeted hint.
    ASSERT_LT(left, 25);
    const int hidden = HiddenCells();
    const auto& grid = State().characterGrid;
    int first = 0;
    // Which cells the multiple hint opened is not fixed, so the test looks for a hidden one row by
    // row. Index 5, for example, is row 1, column 2. Four cells are still hidden, so the search
    // ends inside the grid.
    while (grid[size_t(first / 3)][size_t(first % 3)] != SavedLevelData::HiddenCell) {
        ++first;
    }
    TapCell(first / 3, first % 3);
    StepSeconds(0.8f);
    EXPECT_EQ(Popup("not_enough_coins").openings.size(), 1u);
    EXPECT_FALSE(Controller().PlayerTargetHintFlag);
    EXPECT_EQ(HiddenCells(), hidden);
    EXPECT_EQ(Controller().Coins, left);
}

TEST_F(Hints, MultipleHintOnAListRevealsFiveLettersForNothing) {
    Begin(2);  // SEA, EAT, SEAT: ten letters
    TapHint(Kind::Multiple);
    StepSeconds(0.8f);
    int revealed = 0;
    // List levels have no character grid to count in, so revealed letters are read from the hint
    // flags of the words.
    for (const auto& [word, flags] : State().hintIndicesUsed) {
        revealed += int(std::count(flags.begin(), flags.end(), true));
    }
    EXPECT_EQ(revealed, 5);
    EXPECT_EQ(Controller().Coins, 500);
}

TEST_F(Hints, HintedLastLetterOfAListWordRevealsTheWord) {
    Begin(2);
    (*State().HintIndicesOf("SEA"))[0] = true;
    (*State().HintIndicesOf("SEA"))[1] = true;
    // The first two letters were marked as hinted by hand, so this hint on index 2 is the one that
    // completes SEA without a swipe.
    Controller().HintLetter(*Controller().CurrentActiveLevel, Word("SEA"), 2, 0, true, 0);
    StepSeconds(0.8f);
    EXPECT_EQ(State().foundWords, (std::vector<std::string>{"SEA"}));
    EXPECT_EQ(Controller().wordBoardList->MakeGridCells(Word("SEA"))[0]->CurrentState,
              GridBlock::State::Found);
}

TEST_F(Hints, TargetedHintRevealsTheTappedCellAndSwitchesOff) {
    Begin(1);
    Swipe("SEA");
    StepSeconds(0.6f);
    TapHint(Kind::Targeted);
    EXPECT_TRUE(Controller().PlayerTargetHintFlag);
    // Called directly because TapCell would fail its own assertion on a cell that does not exist.
    Controller().OnGridCellClicked(0, 5);  // no square there
    TapCell(0, 1);                         // already visible
    StepSeconds(0.8f);
    EXPECT_TRUE(Controller().PlayerTargetHintFlag) << "refused taps leave the mode on";
    EXPECT_EQ(Controller().Coins, 500);
    EXPECT_EQ(Popup("dictionary").openings.size(), 1u) << "a cell of a found word opens its definitions";

    // This cell belongs to TEA alone, so only TEA's third flag changes. 500 - 25 leaves 475.
    TapCell(2, 2);
    EXPECT_FALSE(Controller().PlayerTargetHintFlag);
    StepSeconds(0.8f);
    EXPECT_EQ(State().characterGrid[2][2], u'A');
    EXPECT_EQ(Flags("TEA"), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Controller().Coins, 475);
}

TEST_F(Hints, TargetedButtonTogglesTheModeOff) {
    Begin(1);
    TapHint(Kind::Targeted);
    TapHint(Kind::Targeted);
    EXPECT_FALSE(Controller().PlayerTargetHintFlag);
    // With the mode off, a tap on a hidden cell must reveal nothing.
    TapCell(1, 1);
    StepSeconds(0.8f);
    EXPECT_EQ(HiddenCells(), 9);
}

TEST_F(Hints, TargetedHintOnAListTapsWordAndLetter) {
    Begin(2);
    TapHint(Kind::Targeted);
    const std::vector<GridBlock*> seat = Controller().wordBoardList->MakeGridCells(Word("SEAT"));
    // On a list the tapped square stands for a word and a letter index, here SEAT and 3, so only
    // the last of its four flags is set.
    h().Tap(seat[3]->GetGameObject());
    StepSeconds(0.8f);
    EXPECT_EQ(Flags("SEAT"), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(seat[3]->CurrentState, GridBlock::State::Hint);
    EXPECT_EQ(Controller().Coins, 475);
}

// The balance is compared with the normal price but not reduced: 5 is refused, 10 is accepted and
// stays 10, and the multiple hint is refused because 10 is below 50.
TEST_F(Hints, TutorialHintIsFreeButStillNeedsTheBalance) {
    Begin(1);
    const engine::RectTransform& from = Screen().wheel.wheel->Transform();
    Controller().Coins = 5;
    Controller().ShowSingleHintForGuide(from);
    EXPECT_EQ(Popup("not_enough_coins").openings.size(), 1u);
    // Closes the first popup before the guide asks again, so the second request does not start
    // with it still open.
    Popup("not_enough_coins").Hide(true);
    Controller().Coins = 10;
    Controller().ShowSingleHintForGuide(from);
    StepSeconds(0.8f);
    EXPECT_EQ(HiddenCells(), 8);
    EXPECT_EQ(Controller().Coins, 10);
    Controller().ShowMultipleHintForGuide(from);
    EXPECT_EQ(Popup("not_enough_coins").openings.size(), 2u);
}

TEST_F(Hints, HintStillFlyingWhenAnotherLevelBeginsIsCalledOff) {
    Begin(1);
    TapHint(Kind::Single);
    // The single hint is still in the air here. Neither level may receive its letter: level 4
    // keeps nine hidden cells and level 1 keeps ATE's flags clear.
    Begin(4);
    StepSeconds(0.8f);
    EXPECT_EQ(Controller().Coins, 500) << "a hint that never landed costs nothing";
    EXPECT_FALSE(MarkerFlying());
    EXPECT_EQ(HiddenCells(), 9);
    EXPECT_EQ(*Controller().GetLevelSavedData("1")->HintIndicesOf("ATE"),
              (std::vector<bool>{false, false, false}));
}

TEST_F(Hints, HintLandingOnAFinishedBoardDoesNotCompleteItAgain) {
    Begin(1);
    Swipe("SEA");
    Swipe("ATE");
    StepSeconds(0.6f);
    TapHint(Kind::Single);  // flies to TEA's first letter
    Swipe("TEA");           // completes the level while the marker flies
    // Long enough for the marker to land and for the completion popup to open, so a second
    // completion would show as a second opening.
    StepSeconds(2.2f);
    EXPECT_EQ(Popup("level_complete").openings.size(), 1u);
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 1);
}

// The word of the hinted letter, or a word crossing it, is found while the marker flies.
TEST_F(Hints, MarkerLandingOnALetterFoundMeanwhileChargesNothingAndKeepsItFound) {
    struct Case {
        const char* name;
        int level;
        const char* found;
    };
    // The hinted cell of the grid, row 1 column 0, is the first letter of ATE and the middle
    // letter of SAT, so either word can find it first. The list case names no word and takes the
    // one the hint picks.
    for (const Case& c : {Case{"grid, same word", 1, "ATE"}, Case{"grid, crossing word", 1, "SAT"},
                          Case{"list", 2, nullptr}}) {
        SCOPED_TRACE(c.name);
        Begin(c.level);
        // The single hint goes to the first letter of the level's first word.
        const std::optional<HintPicker::Target> target =
            HintPicker::PickSingle(*Controller().CurrentActiveLevel->levelData, State());
        ASSERT_TRUE(target);
        const std::string found = c.found ? c.found : target->word->Word;
        TapHint(Kind::Single);
        Swipe(found);
        StepSeconds(0.8f);
        GridBlock* cell =
            c.level == 2 ? Controller().wordBoardList->MakeGridCells(*target->word)[0] : Cell(1, 0);
        EXPECT_EQ(cell->CurrentState, GridBlock::State::Found);
        // The hint's 10 coins must not be missing: finding ATE gives 510 with its own coin, the
        // other words leave 500.
        EXPECT_EQ(Controller().Coins, 500 + (found == "ATE" ? 10 : 0)) << "only ATE's coin";
        EXPECT_FALSE(MarkerFlying());
        // Forgets the level and restores the balance, because the cases share one game and level 1
        // is used twice.
        Controller().levelSaveDatas.Remove(std::to_string(c.level));
        Controller().Coins = 500;
        StepSeconds(1.5f);
    }
}

// The multiplier is ten: 500 + 7 = 507, then 507 + 7 * 10 = 577.
TEST_F(Hints, GiveActualCoinsCreditsWithOrWithoutTheMultiplier) {
    Controller().GiveActualCoins(7, false);
    EXPECT_EQ(Controller().Coins, 507);
    Controller().GiveActualCoins(7, true);
    EXPECT_EQ(Controller().Coins, 577);
}

}  // namespace
}  // namespace Ferlo
