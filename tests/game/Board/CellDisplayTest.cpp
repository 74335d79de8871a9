/*
 * Checks what a board cell shows as Blank, Hint or Found, and which animations start when its
 * letter lands, is hinted or is restored from saved progress. Each test lays out a small crossword
 * with SetupGrid first, because that fills wordBoardCells, then changes cells directly or through
 * the grid and reads state, colours and active flags from them. What a call must do at once is
 * asserted before time moves; the harness h then steps frames so that running fades and scales can
 * be read midway or after they end.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {
namespace {

using State = GridBlock::State;

class CellDisplayTest : public BoardFixture {
  protected:
    // CAT across row 0, TOP down column 2 (sharing the T), PEN across row 2 (sharing the P).
    CurrentLevel& Crossword(std::vector<int> catCoins = {}, std::vector<int> topCoins = {}) {
        // The T is CAT's index 2 and TOP's index 0, at (0, 2); the P is TOP's index 2 and PEN's
        // index 0, at (2, 2). Nine letters with two shared make 7 cells on 15 squares.
        return GridLevel(
            3, 5, {{"CAT", false, 0, 0, catCoins}, {"TOP", true, 0, 2, topCoins}, {"PEN", false, 2, 2}});
    }
    // The alpha comparison is exact, so a letter still fading in does not count as shown. The
    // background's own alpha is not looked at, only whether its object is active.
    static bool Shows(const GridBlock& cell) {
        return cell.bgImg->GetGameObject().ActiveSelf() && cell.text->Color().a == 1.0f;
    }
};

struct StateCase {
    State state;
    bool background;
    // Only alpha varies between states: the letter stays white, so hiding it must not touch the
    // other channels.
    float letterAlpha;
    bool hintMark;
};

class CellStateTest : public CellDisplayTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CellStateTest, StateDecidesBackgroundLetterHintMarkAndCoin) {
    const StateCase& c = GetParam();
    // Coin index 0 of CAT falls on (0, 0), the cell under test, so each state has a coin to show
    // or hide.
    grid->SetupGrid(Crossword({0}));
    GridBlock& cell = *grid->wordBoardCells[0][0];
    ASSERT_TRUE(cell.HasCoin);
    cell.SetState(c.state);
    EXPECT_EQ(cell.CurrentState, c.state);
    EXPECT_EQ(cell.bgImg->GetGameObject().ActiveSelf(), c.background);
    EXPECT_EQ(cell.text->Color(), (engine::Color{1, 1, 1, c.letterAlpha}));
    // Hinted and found letters look alike but for the hint's dot, which needs no colour to be seen.
    EXPECT_EQ(cell.hintMark->ActiveSelf(), c.hintMark);
    // A revealed letter hides its coin; the cell still counts as a coin cell.
    EXPECT_EQ(cell.coinObj->ActiveSelf(), c.state == State::Blank);
    EXPECT_TRUE(cell.HasCoin);
}

INSTANTIATE_TEST_SUITE_P(States, CellStateTest,
                         ::testing::Values(StateCase{State::Blank, false, 0, false},
                                           StateCase{State::Hint, true, 1, true},
                                           StateCase{State::Found, true, 1, false}));

TEST_F(CellDisplayTest, ANewBoardIsBlankAndLettersArePlaced) {
    grid->SetupGrid(Crossword());
    for (const auto& row : grid->wordBoardCells) {
        for (GridBlock* cell : row) {
            // Squares that no word covers, such as (1, 0), hold a null pointer.
            if (cell) {
                EXPECT_EQ(cell->CurrentState, State::Blank);
                EXPECT_FALSE(Shows(*cell));
                // The pack colour is set even while the background is inactive.
                EXPECT_EQ(cell->bgImg->Color(), pack.packColor);
            }
        }
    }
    // PEN starts at column 2, so its index 2 lands in column 4.
    EXPECT_EQ(grid->wordBoardCells[2][4]->text->GetText(), "N");
}

TEST_F(CellDisplayTest, ShowingAWordRevealsEveryLetterIncludingSharedOnes) {
    CurrentLevel& level = Crossword();
    grid->SetupGrid(level);
    std::vector<GridBlock*> cells = grid->ShowWordOnBoard(Word(level, "TOP"));
    // Stops here on a wrong count, since the loop below would pass on an empty list without
    // checking a cell.
    ASSERT_EQ(cells.size(), 3u);
    for (GridBlock* cell : cells) {
        EXPECT_EQ(cell->CurrentState, State::Found);
        EXPECT_TRUE(Shows(*cell));
    }
    // Crossing words see their shared letters revealed; their other letters stay hidden.
    EXPECT_EQ(grid->wordBoardCells[0][2]->CurrentState, State::Found);
    EXPECT_EQ(grid->wordBoardCells[0][1]->CurrentState, State::Blank);
    EXPECT_EQ(grid->wordBoardCells[2][3]->CurrentState, State::Blank);
}

TEST_F(CellDisplayTest, AHintRevealsOneLetterAndAWordOverItMakesItFound) {
    CurrentLevel& level = Crossword();
    grid->SetupGrid(level);
    grid->ShowsLetterForHint(Word(level, "CAT"), 1);
    EXPECT_EQ(grid->wordBoardCells[0][1]->CurrentState, State::Hint);
    EXPECT_TRUE(Shows(*grid->wordBoardCells[0][1]));
    EXPECT_EQ(grid->wordBoardCells[0][0]->CurrentState, State::Blank);
    EXPECT_EQ(grid->GetWordCellByIndex(Word(level, "CAT"), 1), grid->wordBoardCells[0][1]);

    // The word covers the hinted A again: Found replaces Hint, while the word's other letters go
    // there straight from Blank.
    grid->ShowWordOnBoard(Word(level, "CAT"));
    EXPECT_EQ(grid->wordBoardCells[0][1]->CurrentState, State::Found);
}

TEST_F(CellDisplayTest, RestoringProgressShowsFoundWordsAndHintedLettersOnly) {
    CurrentLevel& level = Crossword({1});
    // Progress has to be in the save data before SetupGrid, which applies it while laying out. TOP
    // is not listed as found, although its T and P come up through CAT and PEN.
    level.levelSaveData->foundWords = {"CAT", "PEN"};
    (*level.levelSaveData->HintIndicesOf("TOP"))[1] = true;  // the O
    grid->SetupGrid(level);

    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->wordBoardCells[0][size_t(c)]->CurrentState, State::Found);
        EXPECT_EQ(grid->wordBoardCells[2][size_t(2 + c)]->CurrentState, State::Found);
    }
    // The O is TOP's index 1, one row below the T. It belongs to no other word, so only the saved
    // hint can reveal it.
    EXPECT_EQ(grid->wordBoardCells[1][2]->CurrentState, State::Hint);
    int revealed = 0;
    for (const auto& row : grid->wordBoardCells) {
        for (GridBlock* cell : row) {
            revealed += cell && cell->CurrentState != State::Blank ? 1 : 0;
        }
    }
    // CAT gives 3, PEN gives 3 and the hinted O gives 1; the shared T and P are counted once
    // because the loop goes over squares, not words.
    EXPECT_EQ(revealed, 7);
    // Restoring pays nothing but still hides the coin of a revealed cell, and plays no animation.
    EXPECT_FALSE(grid->wordBoardCells[0][1]->coinObj->ActiveSelf());
    EXPECT_EQ(UIAnimation::GetAnimation(grid->wordBoardCells[0][1]->bgImg->GetGameObject(),
                                        UIAnimation::Type::Color),
              nullptr);
}

TEST_F(CellDisplayTest, ALandedLetterFadesInABlankBackgroundPlaysTheRevealAndSparks) {
    grid->SetupGrid(Crossword());
    GridBlock& cell = *grid->wordBoardCells[0][0];
    grid->ShowLetterAfterFly(cell, State::Found, false, 0);

    // No frame has run yet: the state, the white letter, the transparent background and the sparks
    // must all come from the call itself.
    EXPECT_EQ(cell.CurrentState, State::Found);
    EXPECT_TRUE(cell.bgImg->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell.text->Color(), engine::Color::White());
    EXPECT_FLOAT_EQ(cell.bgImg->Color().a, 0) << "the fade shows its start at once";
    EXPECT_TRUE(cell.ps->IsPlaying());
    // The animator is read after one frame, unlike the values above.
    h.Step();
    EXPECT_EQ(cell.animator->CurrentState(), "GridCell");
    // A fade the eye can follow, not a jump: partly there a fifth of a second in, whole after the board's
    // animation time.
    h.StepSeconds(0.2f);
    // The bounds are wide on purpose: they rule out a jump to either end without fixing the easing
    // curve.
    EXPECT_GT(cell.bgImg->Color().a, 0.05f);
    EXPECT_LT(cell.bgImg->Color().a, 0.95f);
    h.StepSeconds(0.4f);
    // By now 0.6 seconds and one frame have passed since the landing, so the fade must have ended
    // at full alpha.
    EXPECT_FLOAT_EQ(cell.bgImg->Color().a, 1);
    EXPECT_EQ(cell.animator->CurrentState(), "Idle");
    EXPECT_NEAR(cell.animator->GetGameObject().Transform().LocalScale().x, 1, 1e-4f) << "the pop settles";
}

TEST_F(CellDisplayTest, ALandedLetterOnAHintedCellDoesNotFadeAgain) {
    CurrentLevel& level = Crossword();
    grid->SetupGrid(level);
    // The hint has already made the background visible; fading it in from alpha 0 again would make
    // it blink.
    grid->ShowsLetterForHint(Word(level, "CAT"), 0);
    GridBlock& cell = *grid->wordBoardCells[0][0];
    grid->ShowLetterAfterFly(cell, State::Found, false, 0);
    // A null result means that no Color animation sits on the background. The state change, sparks
    // and reveal below still have to happen.
    EXPECT_EQ(UIAnimation::GetAnimation(cell.bgImg->GetGameObject(), UIAnimation::Type::Color), nullptr);
    EXPECT_EQ(cell.CurrentState, State::Found);
    EXPECT_EQ(cell.text->Color(), engine::Color::White());
    EXPECT_TRUE(cell.ps->IsPlaying());
    h.Step();
    EXPECT_EQ(cell.animator->CurrentState(), "GridCell");
}

TEST_F(CellDisplayTest, SingleCellAnimationsRunOverTheBoardDurationWithItsDelay) {
    grid->SetupGrid(Crossword());
    GridBlock& cell = *grid->wordBoardCells[0][0];
    cell.SetState(State::Found);
    grid->ScalesLetterText(cell, 0.2f);
    EXPECT_FLOAT_EQ(cell.text->Transform().LocalScale().x, 0) << "shown from its start during the delay";
    // 0.15 seconds is still inside the 0.2 second delay, so the scale must not have moved.
    h.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(cell.text->Transform().LocalScale().y, 0);
    // The total is now 0.75 seconds; less the delay, that leaves 0.55 seconds for the whole scale
    // animation.
    h.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(cell.text->Transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(cell.text->Transform().LocalScale().y, 1);

    grid->FadesLetterTextColor(cell, engine::Color::Black(), engine::Color::White(), 0);
    EXPECT_EQ(cell.text->Color(), engine::Color::Black());
    h.StepSeconds(0.6f);
    EXPECT_EQ(cell.text->Color(), engine::Color::White());
}

TEST_F(CellDisplayTest, AnimatingACellFadesItsBackgroundOnlyTowardsBlank) {
    grid->SetupGrid(Crossword());
    GridBlock& toBlank = *grid->wordBoardCells[0][0];
    GridBlock& toFound = *grid->wordBoardCells[0][1];
    // Both cells are still Blank from SetupGrid, so the different outcome comes from the states
    // passed in, not from what the cells hold.
    grid->AnimateBoardCell(toBlank, State::Found, State::Blank, 0);
    grid->AnimateBoardCell(toFound, State::Blank, State::Found, 0);
    EXPECT_NE(UIAnimation::GetAnimation(toBlank.bgImg->GetGameObject(), UIAnimation::Type::Color), nullptr);
    EXPECT_EQ(UIAnimation::GetAnimation(toFound.bgImg->GetGameObject(), UIAnimation::Type::Color), nullptr);
    grid->FadesInLetterText(toFound, 0);
    EXPECT_FLOAT_EQ(toFound.text->Color().a, 0);
    h.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(toFound.text->Color().a, 1);
}

struct LetterOnBoardCase {
    const char* name;
    State state;
    // Passed with each call, whereas animateInCell is a setting on the grid; a fade needs both.
    bool animate;
    bool animateInCell;
    bool fades;
};

class ShowLetterOnBoardTest : public CellDisplayTest,
                              public ::testing::WithParamInterface<LetterOnBoardCase> {};

TEST_P(ShowLetterOnBoardTest, FadesOnlyABlankCellWhenBothFlagsAreOn) {
    const LetterOnBoardCase& c = GetParam();
    grid->SetupGrid(Crossword());
    // Must be set before ShowLetterOnBoard, which decides on the fade during the call.
    grid->animateInCell = c.animateInCell;
    GridBlock& cell = *grid->wordBoardCells[0][0];
    grid->ShowLetterOnBoard(cell, c.state, c.animate, 0);
    EXPECT_EQ(cell.CurrentState, c.state);
    EXPECT_EQ(UIAnimation::GetAnimation(cell.bgImg->GetGameObject(), UIAnimation::Type::Color) != nullptr,
              c.fades);
}

// Only the first row fades. The next two each switch off one flag, and the last keeps both on but
// asks for Found, so the state alone stops the fade.
INSTANTIATE_TEST_SUITE_P(
    Flags, ShowLetterOnBoardTest,
    ::testing::Values(LetterOnBoardCase{"BlankAnimated", State::Blank, true, true, true},
                      LetterOnBoardCase{"BlankNotAnimated", State::Blank, false, true, false},
                      LetterOnBoardCase{"BlankCellFadeOff", State::Blank, true, false, false},
                      LetterOnBoardCase{"Found", State::Found, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Ferlo
