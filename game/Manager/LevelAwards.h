#pragma once

namespace Ferlo {

class LevelInfo;

// What completing a level for the first time is worth.
class LevelAwards {
  public:
    // Coins paid per extra word found in the level, and per unit of a chapter's award.
    static constexpr int CoinsPerExtraWord = 10;
    static constexpr int CoinsPerChapterAwardUnit = 10;

    // The letters of the wheel times the square root of the level's number, rounded to the nearest integer
    // (halves to even) in single precision: level 1 with 5 letters gives 5, level 7 with 5 letters 15.
    static int GamePoints(int letterCount, int gameLevelNumber);
    static int GamePoints(const LevelInfo& level);
};

}  // namespace Ferlo
