#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Manager/WordSet.h"

namespace scene {

// What the autoplayer decides before it touches the screen: which wheel letters spell a word, and which
// extra word a level's letters can form.
class AutoplayPlan {
  public:
    // Indices into `letters` that spell `word` in order, each letter used at most once; letters compare
    // without case. Empty when the letters cannot spell it.
    static std::vector<int> LetterPath(std::string_view letters, std::string_view word);

    // A word of `valid` (lower case) with at least `minLength` letters that `letters` can spell and that is
    // not in `taken` (compared without case): the longest, the alphabetically first among equals, so every
    // run picks the same one.
    static std::optional<std::string> ExtraWord(std::string_view letters, const Ferlo::WordSet& valid,
                                                const std::vector<std::string>& taken, size_t minLength);
};

}  // namespace scene
