#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Manager/WordSet.h"

namespace Ferlo {

class LevelInfo;
class SavedLevelData;
class WordInfo;

// What a word formed on the wheel amounts to in a level, from the level, its saved state and the valid-word
// list alone. Judging changes nothing: the controller records the word and shows the outcome.
class WordJudge {
  public:
    enum class Kind {
        AlreadyFound,  // its exact text is among the found words (targets and extras alike)
        Target,        // a target word of the level, matched ignoring letter case
        Extra,         // in the valid-word list
        Invalid,
    };

    struct Outcome {
        Kind kind = Kind::Invalid;
        // AlreadyFound: the target word with that text, or null for an extra word. Target: the word.
        const WordInfo* word = nullptr;
        // Target on a grid: the crossing words its letters complete, in letter order. They count as found
        // with it and are revealed before it.
        std::vector<const WordInfo*> completes;
        // Invalid only: a word at least as long as the shortest target still hidden ends the streak of found
        // words; a shorter one could never have been a target, so it leaves the streak alone.
        bool breaksStreak = false;
    };

    // `validWords` is the valid-word list in lower case, or null while it is still loading: until then no
    // word is an extra word.
    static Outcome Judge(const LevelInfo& level, const SavedLevelData& state, const WordSet* validWords,
                         std::string_view word);

  private:
    static std::string ToLower(std::string_view text);
};

}  // namespace Ferlo
