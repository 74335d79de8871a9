#include <gtest/gtest.h>

#include <set>

#include "ContentData.h"

namespace content {
namespace {

// The game's prices and rewards, as a player meets them.
constexpr int SingleHint = 10;
constexpr int MultipleHint = 50;
constexpr int TargetedHint = 25;
constexpr int CoinCell = 10;
constexpr int ChapterBonusFactor = 10;

// A careful player: collects the board's coins, finds no extra words, starts with nothing, and still buys a
// single hint every third level, a targeted hint every eighth and a multiple hint every twelfth. The balance
// must always cover the hint.
TEST(Economy, AHintEveryFewLevelsNeverRunsDry) {
    const auto& data = ContentData::Get();
    long balance = 0;
    long lowest = 0;
    std::size_t index = 0;
    for (const auto& pack : data.packs) {
        for (const auto& chapter : pack.chapters) {
            for (int n = 1; n <= chapter.levelFilesNum; ++n, ++index) {
                const auto& level = data.levels[index];
                int spend = 0;
                spend += level.gameNumber % 3 == 0 ? SingleHint : 0;
                spend += level.gameNumber % 8 == 0 ? TargetedHint : 0;
                spend += level.gameNumber % 12 == 0 ? MultipleHint : 0;
                balance -= spend;
                lowest = std::min(lowest, balance);
                EXPECT_GE(balance, 0) << "level " << level.gameNumber;
                std::set<std::pair<int, int>> coins;
                for (const auto& w : level.info.Words()) {
                    for (int k : w.CoinIndices) {
                        coins.emplace(w.IsVerticalOnBoard ? w.BoardRowStartIndex + k : w.BoardRowStartIndex,
                                      w.IsVerticalOnBoard ? w.BoardColStartIndex : w.BoardColStartIndex + k);
                    }
                }
                balance += CoinCell * static_cast<long>(coins.size());
                if (n == chapter.levelFilesNum) {
                    balance += ChapterBonusFactor * chapter.awardedCoins;
                }
            }
        }
    }
    EXPECT_GE(lowest, 0);
    // And it builds a reserve over the catalogue rather than living from hand to mouth.
    EXPECT_GT(balance, static_cast<long>(data.levels.size()));
}

}  // namespace
}  // namespace content
