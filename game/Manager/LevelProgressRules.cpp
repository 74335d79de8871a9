#include "game/Manager/LevelProgressRules.h"

#include <algorithm>

#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Entity/WordInfo.h"

namespace Ferlo {

int LevelProgressRules::RowOf(const WordInfo& word, int index) {
    return word.BoardRowStartIndex + (word.IsVerticalOnBoard ? index : 0);
}

int LevelProgressRules::ColOf(const WordInfo& word, int index) {
    return word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : index);
}

bool LevelProgressRules::InGrid(const SavedLevelData& state, int row, int col) {
    return row >= 0 && size_t(row) < state.characterGrid.size() && col >= 0 &&
           size_t(col) < state.characterGrid[size_t(row)].size();
}

bool LevelProgressRules::IsHiddenCell(const SavedLevelData& state, int row, int col) {
    return InGrid(state, row, col) &&
           state.characterGrid[size_t(row)][size_t(col)] == SavedLevelData::HiddenCell;
}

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

bool LevelProgressRules::ChecksIsFoundWord(SavedLevelData& state, const WordInfo& word) {
    for (int i = 0; i < word.Length(); ++i) {
        const int row = RowOf(word, i);
        const int col = ColOf(word, i);
        if (!InGrid(state, row, col) ||
            state.characterGrid[size_t(row)][size_t(col)] == SavedLevelData::HiddenCell) {
            return false;
        }
    }
    if (!state.IsFound(word.Word)) {
        state.foundWords.push_back(word.Word);
    }
    return true;
}

std::vector<const WordInfo*> LevelProgressRules::ChecksForFoundWords(const LevelInfo& level,
                                                                     SavedLevelData& state,
                                                                     const WordInfo& word) {
    std::vector<const WordInfo*> completed;
    for (int i = 0; i < word.Length(); ++i) {
        const WordInfo* crossing =
            level.GetLevelWordInfo(!word.IsVerticalOnBoard, RowOf(word, i), ColOf(word, i));
        if (crossing && !state.IsFound(crossing->Word) && ChecksIsFoundWord(state, *crossing)) {
            completed.push_back(crossing);
        }
    }
    return completed;
}

bool LevelProgressRules::IsBoardFinish(const LevelInfo& level, const SavedLevelData& state) {
    return std::all_of(level.Words().begin(), level.Words().end(),
                       [&](const WordInfo& word) { return state.IsFound(word.Word); });
}

}  // namespace Ferlo
