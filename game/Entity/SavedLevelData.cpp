/*
 * Holds a player's progress in one level and converts it to and from its saved form. A state
 * starts either from a level, which supplies a row of unset hint flags per word and a grid of
 * hidden cells, or from a saved node. DoSaveData and DoLoadSavedData share the same keys and value
 * shapes, so a change to one must be matched in the other or existing saves lose that field.
 */
#include "game/Entity/SavedLevelData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/Entity/LevelInfo.h"
#include "game/Save/SaveNode.h"

namespace Ferlo {

// Matches the exact text, letter case included. The pointer leads into hintIndicesUsed, so adding
// or clearing entries there makes it invalid.
std::vector<bool>* SavedLevelData::HintIndicesOf(std::string_view word) {
    auto it = std::find_if(hintIndicesUsed.begin(), hintIndicesUsed.end(),
                           [&](const auto& entry) { return entry.first == word; });
    return it == hintIndicesUsed.end() ? nullptr : &it->second;
}

bool SavedLevelData::IsFound(std::string_view word) const {
    return std::find(foundWords.begin(), foundWords.end(), word) != foundWords.end();
}

void SavedLevelData::InitData(const LevelInfo& level) {
    InitHintIndices(level);
    if (level.LevelBoardType() == LevelInfo::Type::Grid) {
        InitLetterGrid(level);
    }
}

// Appends without clearing, so the list must be empty beforehand; a second call would enter each
// word twice, and HintIndicesOf would reach only the first entry.
void SavedLevelData::InitHintIndices(const LevelInfo& level) {
    for (const WordInfo& word : level.Words()) {
        hintIndicesUsed.emplace_back(word.Word, std::vector<bool>(word.Word.size(), false));
    }
}

void SavedLevelData::InitLetterGrid(const LevelInfo& level) {
    // A negative side becomes 0 before the conversion to size_t, where -1 would turn into an
    // enormous allocation.
    int rows = std::max(level.BoardRows(), 0);
    int cols = std::max(level.BoardCols(), 0);
    // Every cell starts as NoCell, and the loop below turns those under a word into HiddenCell.
    // Squares no word touches therefore stay apart from letters still to be found.
    characterGrid.assign(size_t(rows), std::vector<char16_t>(size_t(cols), NoCell));
    for (const WordInfo& word : level.Words()) {
        for (int i = 0; i < word.Length(); ++i) {
            // A vertical word of length 3 at row 1, column 3 marks (1,3), (2,3) and (3,3). A
            // crossing is written twice with the same value.
            int row = word.BoardRowStartIndex + (word.IsVerticalOnBoard ? i : 0);
            int col = word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : i);
            // The level loader refuses words off the board; the check keeps a bad file from writing
            // elsewhere.
            if (row >= 0 && row < rows && col >= 0 && col < cols) {
                characterGrid[size_t(row)][size_t(col)] = HiddenCell;
            }
        }
    }
}

int SavedLevelData::CalculateShortestUnfoundWordLength(const LevelInfo& level) {
    int shortest = 0;
    for (const WordInfo& word : level.Words()) {
        // Here 0 means no candidate yet, so the first unfound word is taken whatever its length.
        // Unfound lengths 5, 3 and 4 give 3.
        if (!IsFound(word.Word) && (shortest == 0 || word.Length() < shortest)) {
            shortest = word.Length();
        }
    }
    shortestUnfoundWordLength = shortest;
    return shortest;
}

bool SavedLevelData::DataIfChanged() const {
    if (!foundWords.empty() || extraWordNum > 0) {
        return true;
    }
    // The flags have to be searched because InitHintIndices creates an entry per word even in a
    // fresh state, so a filled list alone is no sign of progress.
    return std::any_of(hintIndicesUsed.begin(), hintIndicesUsed.end(), [](const auto& entry) {
        return std::find(entry.second.begin(), entry.second.end(), true) != entry.second.end();
    });
}

SaveValue::Dictionary SavedLevelData::DoSaveData() const {
    return {
        {"found_words", TextList(foundWords)},
        {"hint_indices", SaveWordHintIndices()},
        {"character_grid", DoSaveLetterGrid()},
        {"extra_words", extraWordNum},
        {"found_extra_words", TextList(extraFoundWords)},
        {"shortest_unfound_word_length", shortestUnfoundWordLength},
    };
}

// Writing a list of key and value pairs keeps the words in their order.
SaveValue::List SavedLevelData::SaveWordHintIndices() const {
    SaveValue::List list;
    for (const auto& [word, flags] : hintIndicesUsed) {
        SaveValue::List values(flags.begin(), flags.end());
        list.emplace_back(SaveValue::Dictionary{{"key", word}, {"value", std::move(values)}});
    }
    return list;
}

SaveValue::List SavedLevelData::DoSaveLetterGrid() const {
    SaveValue::List rows;
    for (const auto& row : characterGrid) {
        SaveValue::List codes;
        for (char16_t c : row) {
            // Cells are saved as numbers, so the special values survive as well: NoCell becomes 0,
            // HiddenCell 32 and the letter A 65.
            codes.emplace_back(int32_t(c));
        }
        rows.emplace_back(std::move(codes));
    }
    return rows;
}

void SavedLevelData::DoLoadSavedData(const nlohmann::json& node) {
    LoadSavedFoundWords(SaveNode::Array(node, "found_words"));
    LoadSavedHintsIndices(SaveNode::Array(node, "hint_indices"));
    LoadSavedLetterGrid(SaveNode::Array(node, "character_grid"));
    extraWordNum = SaveNode::IntInRange(node, "extra_words", 0, MaxExtraWords);
    LoadSavedExtraFoundWords(SaveNode::Array(node, "found_extra_words"));
    // Taken as stored, because working it out again needs the level's words and only the saved
    // node is at hand.
    shortestUnfoundWordLength = SaveNode::Int(node, "shortest_unfound_word_length");
}

void SavedLevelData::LoadSavedFoundWords(const nlohmann::json& array) {
    LoadTextList(array, foundWords);
}

void SavedLevelData::LoadSavedExtraFoundWords(const nlohmann::json& array) {
    LoadTextList(array, extraFoundWords);
}

void SavedLevelData::LoadSavedHintsIndices(const nlohmann::json& array) {
    hintIndicesUsed.clear();
    for (const auto& element : array) {
        std::vector<bool> flags;
        for (const auto& flag : SaveNode::Array(element, "value")) {
            flags.push_back(SaveNode::ToBool(flag));
        }
        std::string word = SaveNode::Text(element, "key");
        // A key stored twice keeps its first place and the flags written last.
        if (std::vector<bool>* existing = HintIndicesOf(word)) {
            *existing = std::move(flags);
        } else {
            hintIndicesUsed.emplace_back(std::move(word), std::move(flags));
        }
    }
}

void SavedLevelData::LoadSavedLetterGrid(const nlohmann::json& array) {
    characterGrid.clear();
    for (const auto& element : array) {
        // The row is added before its codes are read, so an element without codes still takes its
        // place and later rows keep their index.
        std::vector<char16_t>& row = characterGrid.emplace_back();
        // For example 65601 is 0x10041; only the low 16 bits, 0x41, remain, which is the letter A.
        for (const auto& code : SaveNode::ToArray(element)) {
            // Codes outside 16 bits wrap, as a 16-bit character cast does.
            row.push_back(static_cast<char16_t>(static_cast<uint32_t>(SaveNode::ToInt(code))));
        }
    }
}

SaveValue::List SavedLevelData::TextList(const std::vector<std::string>& texts) {
    return SaveValue::List(texts.begin(), texts.end());
}

// Replaces what out held. Order and duplicates are kept as saved.
void SavedLevelData::LoadTextList(const nlohmann::json& array, std::vector<std::string>& out) {
    out.clear();
    for (const auto& element : array) {
        out.push_back(SaveNode::ToText(element));
    }
}

}  // namespace Ferlo
