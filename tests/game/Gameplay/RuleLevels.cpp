/*
 * Sets up each WordInfo first and moves or lists them into a LevelInfo with the letters SEAT,
 * either on a 3 by 3 grid or as a list with no grid size.
 */
#include "RuleLevels.h"

namespace Ferlo::RuleLevels {

WordInfo Placed(const std::string& text, bool vertical, int row, int col) {
    WordInfo w;
    w.Word = text;
    w.SetPlacement(vertical, row, col);
    return w;
}

LevelInfo Cross() {
    return LevelInfo("1", LevelInfo::Type::Grid, "SEAT",
                     {Placed("SEA", false, 0, 0), Placed("ATE", false, 1, 0), Placed("TEA", false, 2, 0),
                      Placed("SAT", true, 0, 0)},
                     3, 3);
}

LevelInfo List(const std::vector<std::string>& texts) {
    std::vector<WordInfo> words;
    for (const std::string& t : texts) {
        // Only the text is set, as a list word has no place.
        words.emplace_back().Word = t;
    }
    return LevelInfo("2", LevelInfo::Type::List, "SEAT", std::move(words), 0, 0);
}

}  // namespace Ferlo::RuleLevels
