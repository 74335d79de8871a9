/*
 * Chooses which letters a hint reveals by reading a level and its saved state. Nothing here
 * changes either, so the caller must record a revealed letter before asking again. The single hint
 * asks GetWordHintIndex for each word and keeps the smallest index; the multiple hints gather
 * candidates, then draw and remove them one by one. Targets point at the level's words rather than
 * copying them, so they must not outlive the level.
 */
#include "game/Manager/HintPicker.h"

#include <algorithm>
#include <utility>

#include "engine/fx/Random.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Entity/WordInfo.h"
#include "game/Manager/LevelProgressRules.h"

namespace Ferlo {

// The result points into state.hintIndicesUsed, so it holds only until that container changes.
const std::vector<bool>* HintPicker::HintFlags(const SavedLevelData& state, const WordInfo& word) {
    auto it = std::find_if(state.hintIndicesUsed.begin(), state.hintIndicesUsed.end(),
                           [&](const auto& entry) { return entry.first == word.Word; });
    return it == state.hintIndicesUsed.end() ? nullptr : &it->second;
}

int HintPicker::GetWordHintIndex(const LevelInfo& level, const SavedLevelData& state, const WordInfo& word) {
    if (state.IsFound(word.Word)) {
        return -1;
    }
    const std::vector<bool>* flags = HintFlags(state, word);
    if (!flags) {
        return -1;
    }
    auto firstFree = std::find(flags->begin(), flags->end(), false);
    if (firstFree == flags->end()) {
        return -1;
    }
    int index = int(firstFree - flags->begin());
    // The flags know only of hints, so squares opened by crossing words are skipped here: with
    // flags {true, false, false, false} and letter 1 already visible, the index moves from 1 to 2.
    if (level.LevelBoardType() == LevelInfo::Type::Grid) {
        while (index < word.Length() &&
               !LevelProgressRules::IsHiddenCell(state, LevelProgressRules::RowOf(word, index),
                                                 LevelProgressRules::ColOf(word, index))) {
            ++index;
        }
    }
    return index < word.Length() ? index : -1;
}

std::optional<HintPicker::Target> HintPicker::PickSingle(const LevelInfo& level,
                                                         const SavedLevelData& state) {
    std::optional<Target> best;
    for (const WordInfo& word : level.Words()) {
        const int index = GetWordHintIndex(level, state, word);
        // The strict comparison keeps the earlier word on a tie: indexes 2, 0, 0 give the second
        // word.
        if (index != -1 && (!best || index < best->letterIndex)) {
            best = Target{&word, index};
        }
    }
    return best;
}

int HintPicker::HiddenGridCells(const SavedLevelData& state) {
    int hidden = 0;
    for (const std::vector<char16_t>& row : state.characterGrid) {
        hidden += int(std::count(row.begin(), row.end(), SavedLevelData::HiddenCell));
    }
    return hidden;
}

std::vector<HintPicker::Target> HintPicker::PickMultipleForGrid(const LevelInfo& level,
                                                                const SavedLevelData& state, int count,
                                                                engine::Random& random) {
    std::vector<std::pair<int, int>> hidden;
    for (size_t row = 0; row < state.characterGrid.size(); ++row) {
        for (size_t col = 0; col < state.characterGrid[row].size(); ++col) {
            if (state.characterGrid[row][col] == SavedLevelData::HiddenCell) {
                hidden.emplace_back(int(row), int(col));
            }
        }
    }
    std::vector<Target> picked;
    // A pass is used up even when its square is skipped, so fewer than count targets can come
    // back.
    for (int k = 0; k < count && !hidden.empty(); ++k) {
        const auto at = hidden.begin() + random.Range(0, int(hidden.size()));
        // Row and column are copied out before the erase invalidates the iterator; the erase keeps
        // a square from being drawn twice.
        const auto [row, col] = *at;
        hidden.erase(at);
        int letterIndex = 0;
        // A hidden square that no word covers can only come from a saved grid that no longer matches the
        // level; it is skipped.
        if (const WordInfo* word = level.GetLevelWordInfo(row, col, letterIndex)) {
            picked.push_back({word, letterIndex});
        }
    }
    return picked;
}

std::vector<HintPicker::Target> HintPicker::PickMultipleForList(const LevelInfo& level,
                                                                const SavedLevelData& state, int count,
                                                                engine::Random& random) {
    // Words with their free letter indexes. No list in here is empty, which the random draw below
    // relies on.
    std::vector<std::pair<const WordInfo*, std::vector<int>>> open;
    for (const WordInfo& word : level.Words()) {
        const std::vector<bool>* flags = HintFlags(state, word);
        if (state.IsFound(word.Word) || !flags) {
            continue;
        }
        std::vector<int> free;
        for (int i = 0; i < int(flags->size()) && i < word.Length(); ++i) {
            if (!(*flags)[size_t(i)]) {
                free.push_back(i);
            }
        }
        if (!free.empty()) {
            open.emplace_back(&word, std::move(free));
        }
    }
    std::vector<Target> picked;
    for (int k = 0; k < count && !open.empty(); ++k) {
        // The word is drawn first, so letters differ in their chances: with one free letter in one
        // word and five in another, the lone letter has 1 in 2, each of the five 1 in 10.
        const auto word = open.begin() + random.Range(0, int(open.size()));
        std::vector<int>& free = word->second;
        const auto letter = free.begin() + random.Range(0, int(free.size()));
        picked.push_back({word->first, *letter});
        free.erase(letter);
        if (free.empty()) {
            // This also destroys the list that free refers to, so it has to come last.
            open.erase(word);
        }
    }
    return picked;
}

}  // namespace Ferlo
