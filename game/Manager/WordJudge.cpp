/*
 * Classifies a word by the first test that matches: already found, target, extra, then invalid.
 * The order matters, as a target found earlier must not count as a new find.
 */
#include "game/Manager/WordJudge.h"

#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/LevelProgressRules.h"

namespace Ferlo {

WordJudge::Outcome WordJudge::Judge(const LevelInfo& level, const SavedLevelData& state,
                                    const WordSet* validWords, std::string_view word) {
    const WordInfo* target = level.GetLevelWordInfo(word);
    if (state.IsFound(word)) {
        return {Kind::AlreadyFound, target, {}, false};
    }
    if (target) {
        Outcome outcome{Kind::Target, target, {}, false};
        if (level.LevelBoardType() == LevelInfo::Type::Grid) {
            outcome.completes = LevelProgressRules::CrossingWordsCompletedBy(level, state, *target, true);
        }
        return outcome;
    }
    // The list is in lower case, so the word is converted for this lookup only.
    if (validWords && validWords->Contains(ToLower(word))) {
        return {Kind::Extra, nullptr, {}, false};
    }
    // If the shortest unfound word has 4 letters, an invalid word of 4 breaks the streak and one
    // of 3 does not.
    return {Kind::Invalid, nullptr, {}, int(word.size()) >= state.ShortestUnfoundWordLength()};
}

std::string WordJudge::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace Ferlo
