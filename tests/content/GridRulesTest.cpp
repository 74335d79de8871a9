/*
 * Checks that each grid level is laid out as a proper crossword and that its shape and coins stay
 * within limits. GridCheck places the letters of all words on a map of cells, then compares the
 * lines of letters on the board with the word list and follows neighbouring cells to see that
 * everything hangs together. It stops at the first broken rule and returns it as text, which the
 * test prints. Shape and coins are checked straight from the level data.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "ContentData.h"

namespace content {
namespace {

using Ferlo::LevelInfo;
using Ferlo::WordInfo;
using Cell = std::pair<int, int>;

constexpr int MaxSide = 10;

// Cell of the word's letter k, counted from 0. A vertical word starting at row 2, column 3 has its
// letter 2 at row 4, column 3.
Cell CellOf(const WordInfo& w, int k) {
    return w.IsVerticalOnBoard ? Cell{w.BoardRowStartIndex + k, w.BoardColStartIndex}
                               : Cell{w.BoardRowStartIndex, w.BoardColStartIndex + k};
}

// Checks one grid level against the crossword rules; returns the first broken rule, or empty.
class GridCheck {
  public:
    // Keeps a reference, so the level must outlive the check.
    explicit GridCheck(const LevelInfo& level) : level(level) {}

    // The order matters: the later steps read the letter map that the first loop fills, and an
    // early return leaves it incomplete.
    std::string Run() {
        const int rows = level.BoardRows();
        const int cols = level.BoardCols();
        if (rows < 1 || cols < 1 || rows > MaxSide || cols > MaxSide) {
            return "board " + std::to_string(rows) + "x" + std::to_string(cols);
        }
        for (const auto& w : level.Words()) {
            for (int k = 0; k < w.Length(); ++k) {
                const Cell cell = CellOf(w, k);
                if (cell.first < 0 || cell.second < 0 || cell.first >= rows || cell.second >= cols) {
                    return w.Word + " leaves the board";
                }
                // emplace leaves an occupied cell as it is. When the cell is not fresh, two words
                // cross there and must agree on the letter.
                auto [it, fresh] = letters.emplace(cell, w.Word[k]);
                if (!fresh && it->second != w.Word[k]) {
                    return w.Word + " disagrees at a crossing";
                }
            }
        }
        if (auto broken = Runs(); !broken.empty()) {
            return broken;
        }
        if (!Connected()) {
            return "words are not all connected";
        }
        // The board is the words' bounding box: no empty border rows or columns.
        std::set<int> usedRows, usedCols;
        for (const auto& [cell, letter] : letters) {
            usedRows.insert(cell.first);
            usedCols.insert(cell.second);
        }
        // The cells were already held inside the board, so an equal count means no row or column
        // is unused.
        if (static_cast<int>(usedRows.size()) != rows || static_cast<int>(usedCols.size()) != cols) {
            return "board has empty rows or columns";
        }
        return {};
    }

    double Density() const {
        // A crossing is one cell in the map and counts once: 20 lettered cells on a 5x8 board give
        // 0.5. Meaningful only after Run has returned empty.
        return static_cast<double>(letters.size()) / (level.BoardRows() * level.BoardCols());
    }

  private:
    // Every maximal line of two or more letters, across or down, is exactly one target word: so no two words
    // lie side by side or end to end, and no word is part of a longer line.
    std::string Runs() const {
        std::set<std::tuple<bool, int, int, int>> words;  // vertical, row, col, length
        for (const auto& w : level.Words()) {
            // Two words with the same start, direction and length would collapse into one entry,
            // so the repeat is reported here.
            if (!words.emplace(w.IsVerticalOnBoard, w.BoardRowStartIndex, w.BoardColStartIndex, w.Length())
                     .second) {
                return w.Word + " overlaps another word";
            }
        }
        std::set<std::tuple<bool, int, int, int>> runs;
        for (bool vertical : {false, true}) {
            const int lines = vertical ? level.BoardCols() : level.BoardRows();
            const int length = vertical ? level.BoardRows() : level.BoardCols();
            for (int line = 0; line < lines; ++line) {
                // There is no step in the loop header, because the body moves i either by one
                // empty cell or past a whole run.
                for (int i = 0; i < length;) {
                    auto at = [&](int j) { return vertical ? Cell{j, line} : Cell{line, j}; };
                    if (!letters.contains(at(i))) {
                        ++i;
                        continue;
                    }
                    int j = i;
                    while (j < length && letters.contains(at(j))) {
                        ++j;
                    }
                    // A lone letter is normal, being part of a word in the other direction. It
                    // also means a one-letter word never gets a run and is refused.
                    if (j - i >= 2) {
                        runs.emplace(vertical, at(i).first, at(i).second, j - i);
                    }
                    i = j;
                }
            }
        }
        // Equality works both ways: a line that is no word fails, and so does a word inside a
        // longer line. Two 3-letter words end to end form one run of 6, which matches neither.
        if (runs != words) {
            return "letters touch outside a crossing";
        }
        return {};
    }

    bool Connected() const {
        // Flood fill from the first lettered cell, so the map must not be empty.
        std::set<Cell> seen = {letters.begin()->first};
        std::queue<Cell> todo;
        todo.push(letters.begin()->first);
        while (!todo.empty()) {
            const auto [r, c] = todo.front();
            todo.pop();
            for (const Cell& next : {Cell{r + 1, c}, Cell{r - 1, c}, Cell{r, c + 1}, Cell{r, c - 1}}) {
                // Inserting marks the cell as seen at once, so it is queued a single time even
                // when reached from several sides.
                if (letters.contains(next) && seen.insert(next).second) {
                    todo.push(next);
                }
            }
        }
        // Cells the fill did not reach belong to a separate group of words.
        return seen.size() == letters.size();
    }

    const LevelInfo& level;
    std::map<Cell, char> letters;
};

TEST(GridRules, EveryGridLevelIsAProperCrossword) {
    int grids = 0;
    double density = 0;
    for (const auto& level : ContentData::Get().levels) {
        if (level.info.LevelBoardType() != LevelInfo::Type::Grid) {
            continue;
        }
        GridCheck check(level.info);
        const std::string broken = check.Run();
        EXPECT_EQ(broken, "") << level.resourcePath;
        // Only boards that pass count towards the average density.
        if (broken.empty()) {
            ++grids;
            density += check.Density();
        }
    }
    // Also keeps the division below from dividing by zero.
    ASSERT_GT(grids, 0);
    EXPECT_GE(density / grids, 0.5);
}

TEST(GridRules, BoardsFitTheWideBoardArea) {
    for (const auto& level : ContentData::Get().levels) {
        const LevelInfo& info = level.info;
        if (info.LevelBoardType() == LevelInfo::Type::Grid) {
            EXPECT_LE(info.BoardRows(), info.BoardCols()) << level.resourcePath;
            // With 3 rows a board may have 3 to 7 columns, as 2.5 times 3 is 7.5.
            EXPECT_LE(info.BoardCols(), 2.5 * info.BoardRows()) << level.resourcePath;
        }
    }
}

TEST(GridRules, OneOrTwoLettersCarryCoins) {
    for (const auto& level : ContentData::Get().levels) {
        const LevelInfo& info = level.info;
        // A set of cells, so a coin on a crossing that both words list counts once.
        std::set<Cell> coins;
        for (const auto& w : info.Words()) {
            for (int k : w.CoinIndices) {
                // The index is checked before it is turned into a cell, so a bad one cannot pass
                // as a coin elsewhere.
                ASSERT_TRUE(k >= 0 && k < w.Length()) << level.resourcePath << " " << w.Word;
                coins.insert(CellOf(w, k));
            }
        }
        if (info.LevelBoardType() == LevelInfo::Type::Grid) {
            EXPECT_GE(coins.size(), 1u) << level.resourcePath;
            EXPECT_LE(coins.size(), 2u) << level.resourcePath;
        } else {
            // Boards of another type must carry no coins at all.
            EXPECT_TRUE(coins.empty()) << level.resourcePath;
        }
    }
}

}  // namespace
}  // namespace content
