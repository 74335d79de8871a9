#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/CallbackList.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/WordInfo.h"
#include "game/Manager/GridBlock.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

class UIAnimation;

// The base of both boards (the crossword grid and the word list). Its rectangle is the area the board may
// fill. Everything that changes what cells show during play lives here and reaches a word's cells only
// through MakeGridCells, whose element k is the cell of the word's letter k, so it works on both boards.
class WordsBoard : public UIBaseBehaviour {
  public:
    // Coins paid for each coin cell revealed.
    static constexpr int CoinsPerCoinCell = 10;

    bool animateInCell = true;  // a revealed blank cell fades its background in
    float animateDuration = 0.5f;
    float delayTimeBetweenCells = 0.01f;  // authored stagger; no board operation reads it
    engine::AnimationCurve animateCurve;  // easing of every cell animation

    // Raised with (row, col) when a cell is clicked: the square on the grid, (word index, letter index) on
    // the list board.
    engine::CallbackList<int, int> OnWordBoardCellClicked;

    // One-time construction, before any level.
    virtual void Initiate() = 0;
    // Lays the level out and shows its saved progress.
    virtual void SetupGrid(const CurrentLevel& level) = 0;
    // Gives every cell and container back to its pool.
    virtual void ClearData() = 0;
    // The word's cells in letter order; creates nothing. Empty when the word is not on the board.
    virtual std::vector<GridBlock*> MakeGridCells(const WordInfo& word) = 0;

    virtual std::vector<GridBlock*> ShowWordOnBoard(const WordInfo& word);
    virtual void ShowsLetterForHint(const WordInfo& word, int index);
    virtual void ShakesWord(const WordInfo& word);

    // Reveals the word (every cell Found); with awardCoins, pays the coins of its cells that were still
    // blank.
    std::vector<GridBlock*> ShowsWord(const WordInfo& word, bool animate, bool awardCoins);
    void ShowsLetterForHint(const WordInfo& word, int index, bool animate, bool awardCoins);
    // Shows the found words and hinted letters of the level's saved state, without coins or animation.
    void ShowsFoundWords(const CurrentLevel& level);
    // The cell of the word's letter `index`, or null.
    GridBlock* GetWordCellByIndex(const WordInfo& word, int index);
    // A flown letter has landed on its cell.
    void ShowLetterAfterFly(GridBlock& cell, GridBlock::State state, bool animate, float startDelay);
    // Credits CoinsPerCoinCell per marker to the player and flies a coin from each marker to the counter.
    void RewardCoins(const std::vector<engine::RectTransform*>& markers);

    // Single-cell animations, each over animateDuration with animateCurve.
    void SetupAndPlayAnmt(UIAnimation& anim, float startDelay);
    void FadesInLetterBackground(GridBlock& cell, float startDelay);
    void FadesInLetterText(GridBlock& cell, float startDelay);
    void FadesLetterTextColor(GridBlock& cell, engine::Color from, engine::Color to, float startDelay);
    void ScalesLetterText(GridBlock& cell, float startDelay);
    void ShowLetterOnBoard(GridBlock& cell, GridBlock::State state, bool animate, float startDelay);
    void AnimateBoardCell(GridBlock& cell, GridBlock::State fromState, GridBlock::State toState,
                          float startDelay);

  protected:
    // Derived boards call this whenever they give their cells back, so a shake still running on the old cells
    // stops before it moves cells that now show another level.
    void ForgetLaidOutCells() { ++layoutSerial; }

  private:
    static constexpr float ShakeAmount = 10;
    static constexpr float ShakeSpeed = 0.05f;
    static constexpr int ShakeMoves = 5;

    engine::Routine ShakesWordOnBoard(WordInfo word);
    static bool CoinCounterExists();

    int layoutSerial = 0;
};

}  // namespace Ferlo
