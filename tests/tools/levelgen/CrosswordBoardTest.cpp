/*
 * Checks the rules by which words join a crossword, on small boards worked out by hand. Place puts
 * a word down, CrossingStarts proposes places for another, and Check accepts a place with its
 * number of crossings or refuses it with -1. The last test reads back the size and the shifted
 * positions of the result.
 */
#include "tools/levelgen/CrosswordBoard.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

// CAT lies across row 10 from column 10; each case tries one more word against it.
TEST(CrosswordBoard, EnforcesCrosswordRules) {
    struct Case {
        const char* what;
        const char* word;
        int row, col;
        bool vertical;
        int crossings;  // -1: refused
    };
    const std::vector<Case> cases = {
        {"crosses the A", "BAD", 9, 11, true, 1},
        {"crosses the C at its end", "ARC", 8, 10, true, 1},
        {"wrong letter at the crossing", "BED", 9, 11, true, -1},
        {"side by side below", "DOG", 11, 10, false, -1},
        {"down word beside a letter", "BOX", 11, 13, true, -1},
        {"end to end", "SUN", 10, 13, false, -1},
        {"touches the start", "PEN", 10, 6, false, -1},
        {"along the same word", "CAT", 10, 10, false, -1},
        {"floating free", "DOG", 2, 2, false, -1},
        {"off the scratch area", "TOP", 10, CrosswordBoard::Span - 2, false, -1},
    };
    for (const auto& c : cases) {
        // A new board for each case, so that CAT in columns 10 to 12 is the one word there. BAD
        // down from row 9 has its A on row 10, on CAT's A; BED would put an E there.
        CrosswordBoard board;
        board.Place("CAT", 10, 10, false);
        EXPECT_EQ(board.Check(c.word, c.row, c.col, c.vertical), c.crossings) << c.what;
    }
}

int ValidStarts(const CrosswordBoard& board, const std::string& word) {
    int valid = 0;
    std::vector<CrosswordBoard::Start> starts;
    board.CrossingStarts(word, starts);
    for (const auto& start : starts) {
        // A start that shares a letter may still break a rule, so Check has the last word; -1 is
        // not counted.
        valid += board.Check(word, start.row, start.col, start.vertical) > 0 ? 1 : 0;
    }
    return valid;
}

// TOT can hang from the T of CAT, until BAD crosses CAT: then every start would sit beside a letter of BAD.
TEST(CrosswordBoard, OffersStartsThroughSharedLettersOnly) {
    CrosswordBoard board;
    board.Place("CAT", 10, 10, false);
    EXPECT_EQ(ValidStarts(board, "TOT"), 2);
    board.Place("BAD", 9, 11, true);
    EXPECT_EQ(ValidStarts(board, "TOT"), 0);
    // Filled beforehand to show that CrossingStarts empties the list even when it finds nothing.
    std::vector<CrosswordBoard::Start> starts = {{0, 0, false}};
    board.CrossingStarts("XYZ", starts);
    EXPECT_TRUE(starts.empty());
}

TEST(CrosswordBoard, TracksLettersBoundsAndNormalisedPlacements) {
    CrosswordBoard board;
    board.Place("CAT", 10, 10, false);
    ASSERT_EQ(board.Check("BAD", 9, 11, true), 1);
    board.Place("BAD", 9, 11, true);
    // Two words of three letters share the A: 3 + 3 - 1 = 5. The box spans rows 9 to 11 and
    // columns 10 to 12, so Normalised takes 9 and 10 off: CAT goes from (10, 10) to (1, 0).
    EXPECT_EQ(board.LetterCells(), 5);
    EXPECT_EQ(board.Box().Rows(), 3);
    EXPECT_EQ(board.Box().Cols(), 3);
    const auto placed = board.Normalised();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].row, 1);
    EXPECT_EQ(placed[0].col, 0);
    EXPECT_EQ(placed[1].row, 0);
    EXPECT_EQ(placed[1].col, 1);
}

}  // namespace
}  // namespace levelgen
