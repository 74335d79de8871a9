#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Entity/LevelInfo.h"
#include "game/Save/SaveValue.h"

namespace Ferlo {

// The progress of one started level: words found (targets and extras, in the order accepted), the letters
// revealed by hints, the letters visible on the grid, and the extra words.
class SavedLevelData {
  public:
    // One entry per target word, in the level's word order: a flag per letter, set once a hint revealed it.
    using HintIndices = std::vector<std::pair<std::string, std::vector<bool>>>;

    // Grid cell values besides letters.
    static constexpr char16_t NoCell = 0;
    static constexpr char16_t HiddenCell = u' ';
    // A saved extra-word count is read as at most this: far more than any wheel spells, and few enough that
    // paying for them cannot overflow the balance.
    static constexpr int MaxExtraWords = 10000;

    std::vector<std::string> foundWords;
    HintIndices hintIndicesUsed;
    // Grid levels: boardRows rows of boardCols cells; empty for list levels.
    std::vector<std::vector<char16_t>> characterGrid;
    int extraWordNum = 0;
    std::vector<std::string> extraFoundWords;
    int shortestUnfoundWordLength = 0;

    // A fresh state for the level (parses its file if needed).
    explicit SavedLevelData(const LevelInfo& level) { InitData(level); }
    // A state read back from its saved form.
    explicit SavedLevelData(const nlohmann::json& node) { DoLoadSavedData(node); }

    int ShortestUnfoundWordLength() const { return shortestUnfoundWordLength; }
    // The hint flags of a target word, or null.
    std::vector<bool>* HintIndicesOf(std::string_view word);

    void InitData(const LevelInfo& level);
    void InitHintIndices(const LevelInfo& level);
    void InitLetterGrid(const LevelInfo& level);
    // Stores and returns the length of the shortest target word not found yet; 0 when all are found.
    int CalculateShortestUnfoundWordLength(const LevelInfo& level);
    // Whether the state holds any progress worth keeping.
    bool DataIfChanged() const;

    SaveValue::Dictionary DoSaveData() const;
    SaveValue::List SaveWordHintIndices() const;
    SaveValue::List DoSaveLetterGrid() const;

    void DoLoadSavedData(const nlohmann::json& node);
    void LoadSavedFoundWords(const nlohmann::json& array);
    void LoadSavedHintsIndices(const nlohmann::json& array);
    void LoadSavedLetterGrid(const nlohmann::json& array);
    void LoadSavedExtraFoundWords(const nlohmann::json& array);

    bool IsFound(std::string_view word) const;

  private:
    static SaveValue::List TextList(const std::vector<std::string>& texts);
    static void LoadTextList(const nlohmann::json& array, std::vector<std::string>& out);
};

}  // namespace Ferlo
