/*
 * Works out which squares of the board a word covers, writes letters into the saved grid and
 * decides from the grid which words count as found. The functions keep no state: everything lives
 * in the SavedLevelData passed in, as its characterGrid and its foundWords. A word's letters have
 * to be placed on the grid before ChecksIsFoundWord or ChecksForFoundWords is called, as both
 * judge by what is visible there.
 */
#include "game/Manager/LevelProgressRules.h"

#include <algorithm>

#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Entity/WordInfo.h"

namespace Ferlo {

// A vertical word from row 2, column 3 has its letter 2 at row 4, column 3; a horizontal one has
// it at row 2, column 5.
int LevelProgressRules::RowOf(const WordInfo& word, int index) {
    return word.BoardRowStartIndex + (word.IsVerticalOnBoard ? index : 0);
}

int LevelProgressRules::ColOf(const WordInfo& word, int index) {
    return word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : index);
}

bool LevelProgressRules::InGrid(const SavedLevelData& state, int row, int col) {
    // The negative tests come before the casts, since -1 as size_t would be huge. Each row is
    // measured by its own length.
    return row >= 0 && size_t(row) < state.characterGrid.size() && col >= 0 &&
           size_t(col) < state.characterGrid[size_t(row)].size();
}

bool LevelProgressRules::IsHiddenCell(const SavedLevelData& state, int row, int col) {
    return InGrid(state, row, col) &&
           state.characterGrid[size_t(row)][size_t(col)] == SavedLevelData::HiddenCell;
}

// An index outside the word or a square outside the grid is silently skipped.
void LevelProgressRules::PlaceLetterOnBoardGrid(SavedLevelData& state, const WordInfo& word, int index) {
    const int row = RowOf(word, index);
    const int col = ColOf(word, index);
    if (index >= 0 && index < word.Length() && InGrid(state, row, col)) {
        state.characterGrid[size_t(row)][size_t(col)] =
            char16_t(static_cast<unsigned char>(word.Word[size_t(index)]));
    }
}

void LevelProgressRules::PlaceWordOnBoardGrid(SavedLevelData& state, const WordInfo& word) {
    for (int i = 0; i < word.Length(); ++i) {
        PlaceLetterOnBoardGrid(state, word, i);
    }
}

bool LevelProgressRules::IsLetterSquare(const WordInfo& word, int row, int col) {
    const int index = word.IsVerticalOnBoard ? row - word.BoardRowStartIndex : col - word.BoardColStartIndex;
    // The index comes from one axis only, so the other is checked by mapping it back. For a
    // horizontal word from (2, 3), square (4, 4) gives index 1, but RowOf gives 2, not 4.
    return index >= 0 && index < word.Length() && RowOf(word, index) == row && ColOf(word, index) == col;
}

// Squares covered by `shown` count as visible even while hidden, which allows asking what a word
// would reveal without changing the grid. A letter outside the grid makes the answer false.
bool LevelProgressRules::AllLettersVisible(const SavedLevelData& state, const WordInfo& word,
                                           const WordInfo* shown) {
    for (int i = 0; i < word.Length(); ++i) {
        const int row = RowOf(word, i);
        const int col = ColOf(word, i);
        if (!InGrid(state, row, col)) {
            return false;
        }
        if (state.characterGrid[size_t(row)][size_t(col)] == SavedLevelData::HiddenCell &&
            !(shown && IsLetterSquare(*shown, row, col))) {
            return false;
        }
    }
    return true;
}

std::vector<const WordInfo*> LevelProgressRules::CrossingWordsCompletedBy(const LevelInfo& level,
                                                                          const SavedLevelData& state,
                                                                          const WordInfo& word,
                                                                          bool asIfFound) {
    std::vector<const WordInfo*> completed;
    // Found words are known by their text, so two crossings with one text count once.
    auto counted = [&](const WordInfo& crossing) {
        return state.IsFound(crossing.Word) || (asIfFound && crossing.Word == word.Word) ||
               std::any_of(completed.begin(), completed.end(),
                           [&](const WordInfo* c) { return c->Word == crossing.Word; });
    };
    for (int i = 0; i < word.Length(); ++i) {
        // The lookup asks for a word in the other direction through this square; null means
        // nothing crosses here.
        const WordInfo* crossing =
            level.GetLevelWordInfo(!word.IsVerticalOnBoard, RowOf(word, i), ColOf(word, i));
        if (crossing && !counted(*crossing) &&
            AllLettersVisible(state, *crossing, asIfFound ? &word : nullptr)) {
            completed.push_back(crossing);
        }
    }
    return completed;
}

// True means that every letter is visible, not that the word is newly found. The text is added at
// most once.
bool LevelProgressRules::ChecksIsFoundWord(SavedLevelData& state, const WordInfo& word) {
    if (!AllLettersVisible(state, word)) {
        return false;
    }
    if (!state.IsFound(word.Word)) {
        state.foundWords.push_back(word.Word);
    }
    return true;
}

std::vector<const WordInfo*> LevelProgressRules::ChecksForFoundWords(const LevelInfo& level,
                                                                     SavedLevelData& state,
                                                                     const WordInfo& word) {
    // Passing false judges the grid as it stands, so `word` gets no credit for letters not yet
    // placed.
    std::vector<const WordInfo*> completed = CrossingWordsCompletedBy(level, state, word, false);
    for (const WordInfo* crossing : completed) {
        state.foundWords.push_back(crossing->Word);
    }
    return completed;
}

// Words are matched by text, so one found entry serves every word with that text. A level without
// words counts as finished.
bool LevelProgressRules::IsBoardFinish(const LevelInfo& level, const SavedLevelData& state) {
    return std::all_of(level.Words().begin(), level.Words().end(),
                       [&](const WordInfo& word) { return state.IsFound(word.Word); });
}

}  // namespace Ferlo
