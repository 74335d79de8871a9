#include "tools/levelgen/LevelPlan.h"

#include <algorithm>

namespace levelgen {

namespace {

// Common keys run out: past level 500 the rarer tier opens, slowly.
constexpr int CommonKeysUntil = 500;
constexpr int RampEnd = 6200;
constexpr int RareRank = 35;

int Letters(int level) {
    if (level <= 300) {
        const int letters = level <= 4 ? 3 : level <= 25 ? 4 : level <= 90 ? 5 : 6;
        // Every tenth level, past the first few chapters, is a breather with one letter less.
        return level > 30 && level % 10 == 7 ? std::max(4, letters - 1) : letters;
    }
    // Breathers of six letters, spread evenly, grow rarer as the catalogue goes on; seven-letter words run
    // out before level 6,200 otherwise.
    const int breatherPercent = level <= 1000 ? 40 : level <= 3000 ? 30 : 22;
    return (level * 37) % 100 < breatherPercent ? 6 : 7;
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
            shape.minWords = 5, shape.maxWords = level > 1000 ? 9 : 8;
            break;
        default:
            shape.minWords = level <= 1000 ? 6 : level <= 3000 ? 7 : 8;
            shape.maxWords = level <= 1000 ? 9 : level <= 2000 ? 10 : level <= 4000 ? 11 : 12;
            break;
    }
}

}  // namespace

double LevelPlan::RareKeyShare(int levelNumber) {
    if (levelNumber <= CommonKeysUntil) {
        return 0;
    }
    // Steepest at first and flattening out, so the common keys left last to the end of the catalogue.
    const double along =
        std::min(1.0, static_cast<double>(levelNumber - CommonKeysUntil) / (RampEnd - CommonKeysUntil));
    return 1.0 - (1.0 - along) * (1.0 - along);
}

LevelShape LevelPlan::For(int levelNumber, double draw) {
    LevelShape shape;
    shape.letters = Letters(levelNumber);
    shape.rankCeiling = levelNumber <= 40 ? 10 : levelNumber <= 200 ? 20 : RareRank;
    shape.keyRankCeiling = levelNumber <= 40 ? 10 : draw < RareKeyShare(levelNumber) ? RareRank : 20;
    SetWordRange(shape, levelNumber);
    shape.list = levelNumber >= 12 && levelNumber % 8 == 6;
    return shape;
}

LevelShape LevelPlan::Fewer(const LevelShape& shape) {
    LevelShape fewer = shape;
    fewer.letters = shape.letters - 1;
    fewer.keyRankCeiling = shape.rankCeiling;
    fewer.minWords = 5;
    fewer.maxWords = std::max(shape.minWords, 6);
    return fewer;
}

LevelShape LevelPlan::Relaxed(const LevelShape& shape) {
    LevelShape relaxed = shape;
    // One more letter keeps the words as common as planned; only seven-letter wheels reach further.
    if (shape.letters < 7) {
        relaxed.letters = shape.letters + 1;
        relaxed.maxWords = std::max(shape.maxWords, shape.minWords + 1);
        return relaxed;
    }
    if (shape.keyRankCeiling < shape.rankCeiling) {
        relaxed.keyRankCeiling = shape.rankCeiling;
        return relaxed;
    }
    if (shape.minWords > 6) {
        --relaxed.minWords;
        return relaxed;
    }
    return relaxed;
}

}  // namespace levelgen
