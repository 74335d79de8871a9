#pragma once

namespace levelgen {

// What a level of a given number should be like.
struct LevelShape {
    int letters = 3;       // letters on the wheel
    int rankCeiling = 10;  // rarest scowl size level a target word may come from
    int minWords = 3;
    int maxWords = 3;
    bool list = false;  // a word-list board instead of a crossword
};

// The difficulty curve of the catalogue: three letters at first, up to seven; common words first, rarer ones
// later; about one level in eight a word list.
class LevelPlan {
  public:
    static LevelShape For(int levelNumber);
    // A looser shape for when no unused set of letters fits this one: one more letter, or for seven letters
    // rarer words. Returns the shape unchanged when nothing is left to loosen.
    static LevelShape Relaxed(const LevelShape& shape);
};

}  // namespace levelgen
