/*
 * Follows a swiped word from the wheel to its outcome: a target word, an extra word, a repeat or
 * an invalid one. Each test starts a level, swipes, and compares the saved state with what the
 * boards, banner and effects show. The state changes at once, while grid cells change only when
 * the flying letters land, so tests step time between the two checks. The last fixture starts
 * without the word list, to check words chosen before it has loaded.
 */
#include "GameplayFixture.h"
#include "engine/ui/Text.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/ExtraWordBtn.h"
#include "game/Manager/Grid.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/SelectLetter.h"

namespace Ferlo {
namespace {

class WordCheck : public GameplayFixture {
  protected:
    void SetUp() override {
        WriteContent(StandardPacks());
        Start();
    }

    std::string ExtraCount() { return Screen().wheel.extraWordBtn->numTxt->GetText(); }
    float ExtraButtonX() { return Screen().wheel.extraWordBtn->Transform().AnchoredPosition().x; }
    float PillX() { return Screen().wheel.choosedLetters->lettersObj->Transform().AnchoredPosition().x; }
    // Turns a row into a string so that it can be compared with a literal; hidden cells read as
    // spaces. A row that does not exist makes at() throw.
    std::u16string GridRow(int row) {
        const auto& r = State().characterGrid.at(size_t(row));
        return std::u16string(r.begin(), r.end());
    }
    InfoBanner& Banner() { return *Controller().infoBanner; }
};

TEST_F(WordCheck, TargetWordIsRecordedAndItsLettersFlyIntoTheGrid) {
    Begin(1);
    Swipe("SEA");
    EXPECT_EQ(State().foundWords, (std::vector<std::string>{"SEA"}));
    // The grid in the state already holds the word, although its cells on the screen are still
    // blank.
    EXPECT_EQ(GridRow(0), u"SEA");
    EXPECT_EQ(GridRow(1), u"   ");
    EXPECT_EQ(Cell(0, 0)->CurrentState, GridBlock::State::Blank) << "the letter is still on its way";
    StepSeconds(0.6f);
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(Cell(0, col)->CurrentState, GridBlock::State::Found) << col;
    }
    EXPECT_EQ(Cell(1, 0)->CurrentState, GridBlock::State::Blank);
    EXPECT_TRUE(FlyingLetters().empty()) << "every flying letter is gone once landed";
    EXPECT_EQ(State().ShortestUnfoundWordLength(), 3);
}

TEST_F(WordCheck, TargetWordAgainShakesOnTheBoardAndChangesNothing) {
    Begin(1);
    Swipe("SEA");
    StepSeconds(0.6f);
    // Taken while the cell is at rest, so that the shake and the return to the same place can both
    // be measured against it.
    const float restY = Cell(0, 1)->Transform().AnchoredPosition().y;
    Swipe("SEA");
    EXPECT_EQ(State().foundWords.size(), 1u);
    ASSERT_TRUE(Banner().GetGameObject().ActiveSelf());
    EXPECT_EQ(Banner().info->GetText(), "Word Found");
    h().Step(2);
    EXPECT_NE(Cell(0, 1)->Transform().AnchoredPosition().y, restY) << "the word's cells shake";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Cell(0, 1)->Transform().AnchoredPosition().y, restY);
}

TEST_F(WordCheck, ExtraWordCountsOnceAndShakesTheButtonTheSecondTime) {
    Begin(1);
    Swipe("EAT");
    EXPECT_EQ(State().extraWordNum, 1);
    EXPECT_EQ(State().extraFoundWords, (std::vector<std::string>{"EAT"}));
    // EAT has no place on this level's board, yet it is recorded here as well as in
    // extraFoundWords. So foundWords can hold more than the level's own words.
    EXPECT_EQ(State().foundWords, (std::vector<std::string>{"EAT"}));
    EXPECT_EQ(ExtraCount(), "1");
    EXPECT_EQ(State().characterGrid[0][0], SavedLevelData::HiddenCell)
        << "an extra word shows nothing on the board";
    // Lets the effects of the first swipe end before the button's resting place is read.
    StepSeconds(1.5f);

    const float restX = ExtraButtonX();
    Swipe("EAT");
    EXPECT_EQ(State().extraWordNum, 1);
    EXPECT_EQ(ExtraCount(), "1");
    EXPECT_EQ(Banner().info->GetText(), "Word Found");
    h().Step(2);
    EXPECT_NE(ExtraButtonX(), restX) << "the extra-word button shakes";
}

TEST_F(WordCheck, InvalidWordShakesThePillAndRecordsNothing) {
    Begin(1);
    // TSE is neither a word of the level nor counted as an extra one, so only the display reacts.
    Swipe("TSE");
    h().Step(2);
    EXPECT_NE(PillX(), 0) << "the chosen letters shake";
    EXPECT_TRUE(State().foundWords.empty());
    EXPECT_EQ(State().extraWordNum, 0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(PillX(), 0);
}

TEST_F(WordCheck, CrossingWordCompletedByAWordIsFoundAndRevealedFirst) {
    Begin(1);
    Swipe("SEA");
    Swipe("ATE");
    // Lets the letters of the first two words land, so that those in flight below come from TEA's
    // swipe alone.
    StepSeconds(0.6f);
    Swipe("TEA");
    EXPECT_EQ(State().foundWords, (std::vector<std::string>{"SEA", "ATE", "TEA", "SAT"}));
    // Each flight starts with its first letter at once: the crossing word's first.
    EXPECT_EQ(FlyingLetters(), (std::vector<std::string>{"S", "T"}));
    // Progress is recorded while the letters are still flying; the popup is looked for only after
    // they have had time to land.
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 1) << "the last two words complete the level";
    StepSeconds(1.2f);
    // One swipe finishes two words, which must not open the popup twice.
    EXPECT_EQ(Popup("level_complete").openings.size(), 1u) << "once";
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(Cell(2, col)->CurrentState, GridBlock::State::Found);
    }
}

TEST_F(WordCheck, ListWordIsShownOnTheListBoard) {
    Begin(2);
    Swipe("EAT");
    EXPECT_EQ(State().foundWords, (std::vector<std::string>{"EAT"}));
    // List cells are Found without a wait for flying letters, unlike those of the grid.
    const std::vector<GridBlock*> cells = Controller().wordBoardList->MakeGridCells(Word("EAT"));
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->CurrentState, GridBlock::State::Found);
    EXPECT_TRUE(State().characterGrid.empty());
}

TEST_F(WordCheck, StreakGrowsWithTargetWordsAndBreaksOnlyOnLongEnoughInvalidWords) {
    Begin(3);  // RAT, ARE, EAT, TEAR, STARE
    for (const char* word : {"RAT", "ARE", "EAT"}) {
        Swipe(word);
    }
    // Only target words count, so three of them give a streak of 3, which sets the particle limits
    // and speeds below.
    EXPECT_EQ(Controller().findingWordsCount, 3);
    EXPECT_TRUE(Controller().lianXuFindingPartical->GetGameObject().ActiveSelf());
    EXPECT_EQ(Controller().lianXuFindingPartical->maxParticles, 6);
    EXPECT_EQ(Controller().floatDotPartical->maxParticles, 18);
    EXPECT_FLOAT_EQ(Controller().floatDotPartical->startSpeed.min, 1.3f);
    EXPECT_FLOAT_EQ(Controller().floatDotPartical->startSpeed.max, 2.75f);

    Swipe("RTS");  // shorter than every word left (4 and 5 letters)
    EXPECT_EQ(Controller().findingWordsCount, 3);
    Swipe("ART");  // an extra word leaves the streak as it is
    EXPECT_EQ(Controller().findingWordsCount, 3);
    // Four letters are as many as TEAR has, the shortest word left, so this invalid word is long
    // enough to break the streak.
    Swipe("RTSA");
    EXPECT_EQ(Controller().findingWordsCount, 0);
    EXPECT_FALSE(Controller().lianXuFindingPartical->GetGameObject().ActiveSelf());

    Swipe("TEAR");
    // The streak starts again from one: 6 particles against 18 at a streak of three, and a lower
    // top speed.
    EXPECT_EQ(Controller().floatDotPartical->maxParticles, 6);
    EXPECT_FLOAT_EQ(Controller().floatDotPartical->startSpeed.max, 0.55f);
}

TEST_F(WordCheck, StreakCarriesOverToTheNextLevelStarted) {
    Begin(3);
    Swipe("RAT");
    Controller().lianXuFindingPartical->GetGameObject().SetActive(false);  // as a popup would
    Begin(4);
    // Starting level 4 keeps the count from level 3 and switches the effect back on.
    EXPECT_EQ(Controller().findingWordsCount, 1);
    EXPECT_TRUE(Controller().lianXuFindingPartical->GetGameObject().ActiveSelf());
}

TEST_F(WordCheck, ChosenLettersShowInThePackColour) {
    Begin(1);
    Swipe("SE");
    const SelectLetter& display = *Screen().wheel.choosedLetters;
    EXPECT_EQ(display.selectTxt->GetText(), "SE");
    // The expected colour is read from the active level's pack, so the check holds for whichever
    // theme is active.
    EXPECT_EQ(display.bg->Color(), Controller().CurrentActiveLevel->packInfo->packColor);
}

// Kept apart from WordCheck, whose SetUp already starts the game in the usual way.
class WordListLoading : public GameplayFixture {};

TEST_F(WordListLoading, DictionaryWordBeforeTheListHasLoadedIsInvalid) {
    WriteContent(StandardPacks());
    Start(false);
    // Stops the test if the list is already there, since the checks below would then say nothing
    // about the time before it loads.
    ASSERT_EQ(Controller().AllWords(), nullptr);
    ASSERT_TRUE(Controller().BeginLevel(1));
    // Hands the word straight to the controller, past the wheel. With the list loaded, EAT counts
    // as an extra word on this level; here it has to leave no trace in the state.
    Controller().OnWordChoosed("EAT");
    EXPECT_EQ(State().extraWordNum, 0);
    EXPECT_TRUE(State().foundWords.empty());
}

}  // namespace
}  // namespace Ferlo
