/*
 * Converts one word between its level file form and memory, and works out which board cells it
 * covers. FromJson deciphers the text before setting the placement, because the end indices depend
 * on the word's length. ToJson writes only the start and direction, from which the ends are
 * derived again on reading.
 */
#include "game/Entity/WordInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/Entity/LevelFileField.h"

namespace Ferlo {

std::optional<WordInfo> WordInfo::FromJson(const nlohmann::json& node, bool gridLevel,
                                           const LevelCipher& cipher) {
    auto word = cipher.Decipher(node.value("word", std::string()));
    // An empty result means the text did not decipher. A field of the wrong type throws instead,
    // and LevelInfo::ReadLevel catches that.
    if (!word) {
        return std::nullopt;
    }
    WordInfo info;
    info.Word = std::move(*word);
    info.speech = node.value("speech", std::string());
    info.explain = node.value("explain", std::string());
    info.example = node.value("example", std::string());
    info.AwardCoins = node.value("awardCoins", false);
    // In a list level, placement keys are ignored and those fields keep their defaults.
    if (gridLevel) {
        info.SetPlacement(node.value("vertical", false), LevelFileField::Int(node, "rowIndex"),
                          LevelFileField::Int(node, "colIndex"));
        info.CoinIndices = LevelFileField::Ints(node, "coinIndices");
    }
    return info;
}

nlohmann::json WordInfo::ToJson(bool gridLevel, const LevelCipher* cipher) const {
    nlohmann::json node = {
        {"word", cipher ? cipher->Encipher(Word) : Word},
        {"speech", speech},
        {"explain", explain},
        {"example", example},
        {"awardCoins", AwardCoins},
    };
    if (gridLevel) {
        node["vertical"] = IsVerticalOnBoard;
        node["rowIndex"] = BoardRowStartIndex;
        node["colIndex"] = BoardColStartIndex;
        node["coinIndices"] = CoinIndices;
    }
    return node;
}

// Word must be set first, since Length enters the end index. A horizontal word of length 5 from
// row 2, column 3 ends at row 2, column 7.
void WordInfo::SetPlacement(bool vertical, int rowStart, int colStart) {
    IsVerticalOnBoard = vertical;
    BoardRowStartIndex = rowStart;
    BoardColStartIndex = colStart;
    // Widened and clamped: a corrupt file may hold any start, and the board check rejects what comes out.
    const auto last = [this](int start) {
        const std::int64_t end = static_cast<std::int64_t>(start) + Length() - 1;
        return static_cast<int>(std::clamp<std::int64_t>(end, std::numeric_limits<int>::lowest(),
                                                         std::numeric_limits<int>::max()));
    };
    BoardRowEndIndex = vertical ? last(rowStart) : rowStart;
    BoardColEndIndex = vertical ? colStart : last(colStart);
}

// A word is one cell thick, so this box test serves both directions. Both ends are inclusive;
// length 0 from column 3 ends at column 2 and covers nothing.
bool WordInfo::CoversCell(int row, int col) const {
    return BoardRowStartIndex <= row && row <= BoardRowEndIndex && BoardColStartIndex <= col &&
           col <= BoardColEndIndex;
}

}  // namespace Ferlo
