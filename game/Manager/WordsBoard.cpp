/*
 * Changes what a word's cells show during play: reveals words and hinted letters, pays for their
 * coins, restores saved progress, and runs the fades and the shake. Operations on a word get its
 * cells from the derived board's MakeGridCells, then set each cell's state or start animations on
 * it. Payment is handed to GamePlayController. The shake runs across several frames, so it watches
 * `layoutSerial` to notice that the board has been cleared under it.
 */
#include "game/Manager/WordsBoard.h"

#include "engine/core/Scene.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {

std::vector<GridBlock*> WordsBoard::ShowWordOnBoard(const WordInfo& word) {
    return ShowsWord(word, true, true);
}

void WordsBoard::ShowsLetterForHint(const WordInfo& word, int index) {
    ShowsLetterForHint(word, index, true, true);
}

void WordsBoard::ShakesWord(const WordInfo& word) {
    StartRoutine(ShakesWordOnBoard(word));
}

std::vector<GridBlock*> WordsBoard::ShowsWord(const WordInfo& word, bool /*animate*/, bool awardCoins) {
    std::vector<GridBlock*> cells = MakeGridCells(word);
    std::vector<engine::RectTransform*> coinMarkers;
    for (GridBlock* cell : cells) {
        // Asked before SetState, because a coin is owed only for a cell that is still blank; after
        // the change the cell would no longer count as such.
        if (engine::RectTransform* coin = awardCoins ? cell->CoinToCollect() : nullptr) {
            coinMarkers.push_back(coin);
        }
        cell->SetState(GridBlock::State::Found);
    }
    if (!coinMarkers.empty()) {
        // One call pays for the whole word, so its coins are credited together.
        RewardCoins(coinMarkers);
    }
    return cells;
}

void WordsBoard::ShowsLetterForHint(const WordInfo& word, int index, bool /*animate*/, bool awardCoins) {
    GridBlock* cell = GetWordCellByIndex(word, index);
    if (!cell) {
        return;
    }
    engine::RectTransform* coin = awardCoins ? cell->CoinToCollect() : nullptr;
    // Without a CoinManager the payment is skipped, but the letter is still shown below.
    if (coin && CoinCounterExists()) {
        RewardCoins({coin});
    }
    cell->SetState(GridBlock::State::Hint);
}

void WordsBoard::ShowsFoundWords(const CurrentLevel& level) {
    if (!level.levelData || !level.levelSaveData) {
        return;
    }
    SavedLevelData& saved = *level.levelSaveData;
    for (const WordInfo& word : level.levelData->Words()) {
        if (saved.IsFound(word.Word)) {
            // No coins here: they were paid when the word was found, and paying again would reward
            // every reload of the level. A found word already shows all its letters, so its hints
            // are not looked at.
            ShowsWord(word, true, false);
            continue;
        }
        // One flag per letter: false, true, false reveals only letter 1. A flag beyond the word's
        // cells does nothing, since GetWordCellByIndex returns null for it.
        if (const std::vector<bool>* hints = saved.HintIndicesOf(word.Word)) {
            for (size_t i = 0; i < hints->size(); ++i) {
                if ((*hints)[i]) {
                    ShowsLetterForHint(word, int(i), false, false);
                }
            }
        }
    }
}

// A word that is not on this board has an empty cell list, so every index gives null and callers
// have to check.
GridBlock* WordsBoard::GetWordCellByIndex(const WordInfo& word, int index) {
    std::vector<GridBlock*> cells = MakeGridCells(word);
    return index >= 0 && size_t(index) < cells.size() ? cells[size_t(index)] : nullptr;
}

void WordsBoard::ShowLetterAfterFly(GridBlock& cell, GridBlock::State state, bool /*animate*/,
                                    float startDelay) {
    // Reads the state from before the landing, so this must come ahead of the assignment below.
    // Only a cell that was blank has its background switched on and faded in.
    if (cell.CurrentState == GridBlock::State::Blank && cell.bgImg) {
        cell.bgImg->GetGameObject().SetActive(true);
        FadesInLetterBackground(cell, startDelay);
    }
    if (cell.text) {
        cell.text->SetColor(engine::Color::White());
    }
    // The caller has already hidden the coin marker, so the state is set without SetState.
    cell.CurrentState = state;
    if (cell.animator) {
        cell.animator->GetGameObject().SetActive(true);
        cell.animator->Play("GridCell", 0, 0);
    }
    if (cell.ps) {
        cell.ps->Play();
    }
}

// Last step shared by the cell animations: the caller passes a newly requested animation, which
// gets the board's curve and its delay before it is played.
void WordsBoard::SetupAndPlayAnmt(UIAnimation& anim, float startDelay) {
    anim.style = UIAnimation::Style::Custom;
    anim.animationCurve = animateCurve;
    anim.startDelay = startDelay;
    anim.startOnFirstFrame = true;
    anim.Play(false);
}

void WordsBoard::FadesInLetterBackground(GridBlock& cell, float startDelay) {
    if (!cell.bgImg) {
        return;
    }
    // Keeps the image's current red, green and blue and animates only alpha, so the fade ends
    // fully opaque whatever the alpha was before.
    engine::Color c = cell.bgImg->Color();
    SetupAndPlayAnmt(UIAnimation::Color(*cell.bgImg, c.WithAlpha(0), c.WithAlpha(1), animateDuration),
                     startDelay);
}

void WordsBoard::FadesInLetterText(GridBlock& cell, float startDelay) {
    if (!cell.text) {
        return;
    }
    engine::Color c = cell.text->Color();
    SetupAndPlayAnmt(UIAnimation::Color(*cell.text, c.WithAlpha(0), c.WithAlpha(1), animateDuration),
                     startDelay);
}

void WordsBoard::FadesLetterTextColor(GridBlock& cell, engine::Color from, engine::Color to,
                                      float startDelay) {
    if (cell.text) {
        SetupAndPlayAnmt(UIAnimation::Color(*cell.text, from, to, animateDuration), startDelay);
    }
}

void WordsBoard::ScalesLetterText(GridBlock& cell, float startDelay) {
    if (!cell.text) {
        return;
    }
    engine::RectTransform& rect = cell.text->Transform();
    // Width and height are separate animations; the same delay, duration and curve keep the text
    // in proportion as it grows.
    SetupAndPlayAnmt(UIAnimation::ScaleX(rect, 0, 1, animateDuration), startDelay);
    SetupAndPlayAnmt(UIAnimation::ScaleY(rect, 0, 1, animateDuration), startDelay);
}

// The state is applied at once, without waiting for `startDelay`; the delay affects only the fade.
// The fade also needs both the board's `animateInCell` and the caller's `animate`.
void WordsBoard::ShowLetterOnBoard(GridBlock& cell, GridBlock::State state, bool animate, float startDelay) {
    cell.SetState(state);
    if (state == GridBlock::State::Blank && animateInCell && animate) {
        FadesInLetterBackground(cell, startDelay);
    }
}

// Only plays the effect of a change to Blank; the cell's state is left for the caller to set.
void WordsBoard::AnimateBoardCell(GridBlock& cell, GridBlock::State /*fromState*/, GridBlock::State toState,
                                  float startDelay) {
    if (toState == GridBlock::State::Blank) {
        FadesInLetterBackground(cell, startDelay);
    }
}

// Takes the word by value because the routine goes on after ShakesWord has returned, when the
// caller's reference may no longer be valid.
engine::Routine WordsBoard::ShakesWordOnBoard(WordInfo word) {
    const int serial = layoutSerial;
    // Handles, since a cell can be destroyed during a wait; such a cell is skipped and the others
    // keep moving.
    std::vector<engine::Handle<GridBlock>> cells;
    for (GridBlock* cell : MakeGridCells(word)) {
        cells.emplace_back(cell);
    }
    // Neighbours swing in opposite directions; a down word swings sideways, an across word up and down.
    float direction = 1;
    for (int move = 0; move < ShakeMoves; ++move) {
        // Tested again after every wait. The handles alone are not enough: a cell given back to
        // its pool still exists and may already belong to another level.
        if (serial != layoutSerial) {
            co_return;
        }
        for (size_t c = 0; c < cells.size(); ++c) {
            GridBlock* cell = cells[c].Get();
            if (!cell) {
                continue;
            }
            // An even cell goes to 10, -10, 10, -10 and then 0, an odd one to the opposite values,
            // so the last move brings both back to 0.
            float target = move == ShakeMoves - 1 ? 0 : (c % 2 == 0 ? direction : -direction) * ShakeAmount;
            engine::RectTransform& rect = cell->RectT();
            UIAnimation& anim = word.IsVerticalOnBoard ? UIAnimation::PositionX(rect, target, ShakeSpeed)
                                                       : UIAnimation::PositionY(rect, target, ShakeSpeed);
            anim.Play(false);
        }
        direction = -direction;
        // As long as one swing lasts, so each move ends about when the next begins; five moves
        // take 0.25 seconds.
        co_await engine::Wait{ShakeSpeed};
    }
}

bool WordsBoard::CoinCounterExists() {
    return CoinManager::Instance() != nullptr;
}

// The controller owns the balance and pays board coins the same way for letters that fly in.
void WordsBoard::RewardCoins(const std::vector<engine::RectTransform*>& markers) {
    // With no controller nothing is credited and no coin flies.
    if (GamePlayController* controller = GamePlayController::Instance()) {
        controller->RewardCoins(markers);
    }
}

}  // namespace Ferlo
