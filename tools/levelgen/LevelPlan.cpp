#include "tools/levelgen/LevelPlan.h"

#include <algorithm>

namespace levelgen {

namespace {

int Letters(int level) {
    int letters = level <= 4 ? 3 : level <= 25 ? 4 : level <= 90 ? 5 : level <= 300 ? 6 : 7;
    // Every tenth level, past the first few chapters, is a breather with one letter less.
    if (level > 30 && level % 10 == 7) {
        letters = std::max(4, letters - 1);
    }
    return letters;
}

int RankCeiling(int level) {
    return level <= 40 ? 10 : level <= 200 ? 20 : level <= 1000 ? 35 : level <= 2500 ? 40 : 50;
}

void SetWordRange(LevelShape& shape, int level) {
    switch (shape.letters) {
        case 3:
            shape.minWords = 3, shape.maxWords = 3;
            break;
        case 4:
            shape.minWords = 3, shape.maxWords = 5;
            break;
        case 5:
            shape.minWords = 4, shape.maxWords = 6;
            break;
        case 6:
            shape.minWords = 5, shape.maxWords = 8;
            break;
        default:
            shape.minWords = 6, shape.maxWords = level > 1500 ? 10 : 9;
            break;
    }
}

}  // namespace

LevelShape LevelPlan::For(int levelNumber) {
    LevelShape shape;
    shape.letters = Letters(levelNumber);
    shape.rankCeiling = RankCeiling(levelNumber);
    SetWordRange(shape, levelNumber);
    shape.list = levelNumber >= 12 && levelNumber % 8 == 6;
    return shape;
}

LevelShape LevelPlan::Relaxed(const LevelShape& shape) {
    LevelShape relaxed = shape;
    // One more letter keeps the words as common as planned; only seven-letter wheels reach further.
    if (shape.letters < 7) {
        relaxed.letters = shape.letters + 1;
        relaxed.maxWords = std::max(shape.maxWords, shape.minWords + 1);
        return relaxed;
    }
    static constexpr int Ceilings[] = {10, 20, 35, 40, 50};
    for (int ceiling : Ceilings) {
        if (ceiling > shape.rankCeiling) {
            relaxed.rankCeiling = ceiling;
            break;
        }
    }
    return relaxed;
}

}  // namespace levelgen
