#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/Utils/LevelCipher.h"

namespace Ferlo {

// One target word of a level with its place on the grid. Placement fields stay false / 0 / empty on list
// levels.
class WordInfo {
  public:
    std::string Word;
    std::string speech;
    std::string explain;
    std::string example;
    bool AwardCoins = false;
    bool IsVerticalOnBoard = false;
    int BoardRowStartIndex = 0;
    int BoardColStartIndex = 0;
    int BoardRowEndIndex = 0;
    int BoardColEndIndex = 0;
    std::vector<int> CoinIndices;

    // Reads one word object of a level file. Nothing when the word does not decipher; a field of the wrong
    // JSON type throws nlohmann::json::exception, which the level parse turns into a content error.
    static std::optional<WordInfo> FromJson(const nlohmann::json& node, bool gridLevel,
                                            const LevelCipher& cipher);

    // The word object of a level file; with no cipher the word is written as plain text (for inspection).
    nlohmann::json ToJson(bool gridLevel, const LevelCipher* cipher) const;

    // Sets the first cell and direction and derives the last cell from the word's length.
    void SetPlacement(bool vertical, int rowStart, int colStart);

    int Length() const { return static_cast<int>(Word.size()); }
    bool CoversCell(int row, int col) const;
};

}  // namespace Ferlo
