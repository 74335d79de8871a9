#pragma once

namespace levelgen {

// What a level of a given number should be like.
struct LevelShape {
    int letters = 3;          // letters on the wheel
    int keyRankCeiling = 10;  // rarest scowl size level the word using every letter may come from
    int rankCeiling = 10;     // the same for the other target words
    int minWords = 3;
    int maxWords = 3;
    bool list = false;  // a word-list board instead of a crossword
};

// The difficulty curve of the catalogue: three letters at first, up to seven, more of them seven-letter
// wheels as the catalogue goes on; more words per level all the way; the most common words first, and the
// share of rarer words using every letter ramping up slowly; about one level in eight a word list.
class LevelPlan {
  public:
    // The draw decides, level by level, whether the word using every letter may be a rarer one; the share
    // of such levels grows with the level number.
    static LevelShape For(int levelNumber, double draw);
    // The share of levels whose word using every letter may be rarer than scowl size 20.
    static double RareKeyShare(int levelNumber);
    // A looser shape for when no unused set of letters fits this one: one more letter, then for seven
    // letters a rarer word using every letter, then one word fewer. Returns the shape unchanged when nothing
    // is left to loosen.
    static LevelShape Relaxed(const LevelShape& shape);
    // When seven-letter wheels run out: six letters with any key word as common as the other targets.
    static LevelShape Fewer(const LevelShape& shape);
};

}  // namespace levelgen
