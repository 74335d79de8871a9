#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"

namespace Ferlo {
namespace {

// A small crossword: CAT across row 0 from column 0, TOP down column 2 from row 0 (sharing the T), and PEN
// across row 2 from column 2 (sharing the P). Square (1, 0) is covered by no word.
std::vector<PlacedWord> Crossword() {
    return {{"CAT", false, 0, 0}, {"TOP", true, 0, 2}, {"PEN", false, 2, 2}};
}

struct SizingCase {
    const char* name;
    int rows;
    int cols;
    float expectedCell;
};

class GridSizingTest : public BoardFixture, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(GridSizingTest, CellSideIsTheSmallestOfCapHeightAndWidthTerms) {
    const SizingCase& c = GetParam();
    // A word in the top row keeps the level valid whatever its size.
    CurrentLevel& level = GridLevel(c.rows, c.cols, {{"A", false, 0, 0}});
    grid->SetupGrid(level);
    h.Step();

    EXPECT_NEAR(grid->gridCellSize, c.expectedCell, 0.01f);
    ASSERT_EQ(grid->cellPlacements.size(), size_t(c.rows));
    for (const auto& row : grid->cellPlacements) {
        ASSERT_EQ(row.size(), size_t(c.cols));
    }
    // The container is exactly as large as the cells and gaps inside it, and fits the board.
    const engine::RectTransform& container = grid->boardContainer->Transform();
    EXPECT_NEAR(container.Width(), float(c.cols) * c.expectedCell + 10 * float(c.cols - 1), 0.05f);
    EXPECT_NEAR(container.Height(), float(c.rows) * c.expectedCell + 10 * float(c.rows - 1), 0.05f);
    EXPECT_LE(container.Width(), AreaWidth + 0.05f);
    EXPECT_LE(container.Height(), AreaHeight + 0.05f);
    // The cell template is scaled so that its side is the cell size.
    GridBlock* cell = grid->wordBoardCells[0][0];
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(cell->RectT().Width() * cell->RectT().LocalScale().x, c.expectedCell, 0.01f);
    EXPECT_FLOAT_EQ(cell->RectT().LocalScale().x, cell->RectT().LocalScale().y);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GridSizingTest,
    ::testing::Values(
        // One row: the height term is H / 1 with no gap, so the width decides: (1000 - 4 x 10) / 5.
        SizingCase{"OneRow", 1, 5, 192},
        // One column: the width term is W / 1; the height decides: (640 - 4 x 10) / 5.
        SizingCase{"OneColumn", 5, 1, 120},
        // One square: both terms exceed the cap.
        SizingCase{"OneSquare", 1, 1, 200},
        // A small board in a large area is capped.
        SizingCase{"SmallCapped", 3, 3, 200},
        // Large boards shrink until both directions fit: (640 - 90) / 10 and min(590/6, 910/10).
        SizingCase{"TenByTen", 10, 10, 55}, SizingCase{"SixByTen", 6, 10, 91}),
    [](const auto& info) { return std::string(info.param.name); });

class GridLayoutTest : public BoardFixture {};

// A window resized while a level is on the board: the cells take the new size at once and keep their
// states; an area squeezed below its gaps gives cells of side 0, never a negative side that would draw the
// board mirrored.
TEST_F(GridLayoutTest, AResizedAreaRefitsTheCellsInPlaceAndNeverBelowZero) {
    CurrentLevel& level = GridLevel(10, 10, {{"CAT", false, 0, 0}, {"TOP", true, 0, 2}});
    level.levelSaveData->foundWords = {"CAT"};
    grid->SetupGrid(level);
    h.Step();
    GridBlock* found = grid->wordBoardCells[0][0];
    GridBlock* blank = grid->wordBoardCells[2][2];
    ASSERT_TRUE(found && blank);
    const struct {
        float height;
        float cell;
    } sizes[] = {{320, 23}, {50, 0}, {-200, 0}, {640, 55}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.height);
        boardArea->Transform().SetSizeDelta({AreaWidth, size.height});
        h.Step();
        EXPECT_NEAR(grid->gridCellSize, size.cell, 0.01f);
        for (const GridBlock* cell : {found, blank}) {
            EXPECT_NEAR(cell->RectT().Width() * cell->RectT().LocalScale().x, size.cell, 0.01f);
            EXPECT_GE(cell->RectT().LocalScale().y, 0);
        }
        const engine::RectTransform& container = grid->boardContainer->Transform();
        EXPECT_NEAR(container.Height(), 10 * size.cell + 90, 0.05f);
        EXPECT_EQ(found->CurrentState, GridBlock::State::Found);
        EXPECT_EQ(blank->CurrentState, GridBlock::State::Blank);
    }
    EXPECT_EQ(grid->wordBoardCells[0][0], found)
        << "a resize moves cells, it does not lay the level out again";
}

TEST_F(GridLayoutTest, SlotsStandRowByRowFromTheUpperLeftAndTheBlockIsCentred) {
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    h.Step();
    const float step = grid->gridCellSize + grid->spaceBetCell;
    const engine::Vector2 origin = engine::Harness::CenterOf(*grid->cellPlacements[0][0]);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            engine::GameObject& slot = *grid->cellPlacements[size_t(r)][size_t(c)];
            EXPECT_EQ(slot.Name(), "cell_" + std::to_string(r) + "_" + std::to_string(c));
            engine::Vector2 at = engine::Harness::CenterOf(slot);
            EXPECT_NEAR(at.x - origin.x, float(c) * step, 0.05f) << slot.Name();
            EXPECT_NEAR(origin.y - at.y, float(r) * step, 0.05f) << slot.Name();
        }
    }
    // The middle slot of the middle row sits on the board's centre.
    EXPECT_NEAR(engine::Harness::CenterOf(*grid->cellPlacements[1][2]).x,
                engine::Harness::CenterOf(*boardArea).x, 0.05f);
    EXPECT_NEAR(engine::Harness::CenterOf(*grid->cellPlacements[1][2]).y,
                engine::Harness::CenterOf(*boardArea).y, 0.05f);
}

TEST_F(GridLayoutTest, CellsSitInTheSlotOfTheirSquareAndCrossingWordsShareOne) {
    CurrentLevel& level = GridLevel(3, 5, Crossword());
    grid->SetupGrid(level);
    h.Step();
    int cells = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            GridBlock* cell = grid->wordBoardCells[size_t(r)][size_t(c)];
            bool covered = false;
            for (const WordInfo& w : level.levelData->Words()) {
                covered = covered || w.CoversCell(r, c);
            }
            EXPECT_EQ(cell != nullptr, covered) << r << "," << c;
            if (cell) {
                ++cells;
                EXPECT_EQ(cell->GetGameObject().Parent(), grid->cellPlacements[size_t(r)][size_t(c)]);
                EXPECT_EQ(cell->Row, r);
                EXPECT_EQ(cell->Col, c);
                EXPECT_NEAR(engine::Harness::CenterOf(cell->GetGameObject()).x,
                            engine::Harness::CenterOf(*grid->cellPlacements[size_t(r)][size_t(c)]).x, 0.05f);
            }
        }
    }
    EXPECT_EQ(cells, 7);  // 9 letters, two shared
    EXPECT_EQ(grid->wordBoardCellPool->CountInUse(), 7);
    EXPECT_EQ(grid->cellPlacementPool->CountInUse(), 15);

    std::vector<GridBlock*> cat = grid->MakeGridCells(Word(level, "CAT"));
    std::vector<GridBlock*> top = grid->MakeGridCells(Word(level, "TOP"));
    std::vector<GridBlock*> pen = grid->MakeGridCells(Word(level, "PEN"));
    ASSERT_EQ(cat.size(), 3u);
    ASSERT_EQ(top.size(), 3u);
    ASSERT_EQ(pen.size(), 3u);
    EXPECT_EQ(cat[2], top[0]);
    EXPECT_EQ(top[2], pen[0]);
    std::string letters;
    for (GridBlock* cell : top) {
        letters += cell->text->GetText();
    }
    EXPECT_EQ(letters, "TOP");
    EXPECT_EQ(grid->MakeGridCells(Word(level, "TOP")), top) << "stable across calls";
}

TEST_F(GridLayoutTest, CoinsComeFromEitherCrossingWordAndOnlyOnALevelNotCompletedYet) {
    SetLastCompletedLevel(4);
    // CAT's T (index 2) has a coin, TOP's T (index 0) has none: the shared cell keeps CAT's. PEN's N too.
    std::vector<PlacedWord> words = {
        {"CAT", false, 0, 0, {2}}, {"TOP", true, 0, 2}, {"PEN", false, 2, 2, {2}}};
    CurrentLevel& fresh = GridLevel(3, 5, words, 5);
    grid->SetupGrid(fresh);
    int coins = 0;
    for (const auto& row : grid->wordBoardCells) {
        for (GridBlock* cell : row) {
            if (cell) {
                coins += cell->HasCoin ? 1 : 0;
                EXPECT_EQ(cell->coinObj->ActiveSelf(), cell->HasCoin);
            }
        }
    }
    EXPECT_EQ(coins, 2);
    EXPECT_TRUE(grid->wordBoardCells[0][2]->HasCoin);
    EXPECT_TRUE(grid->wordBoardCells[2][4]->HasCoin);

    // The same board replayed after completion: no coin anywhere.
    CurrentLevel& replay = GridLevel(3, 5, words, 4);
    grid->SetupGrid(replay);
    for (const auto& row : grid->wordBoardCells) {
        for (GridBlock* cell : row) {
            if (cell) {
                EXPECT_FALSE(cell->HasCoin);
                EXPECT_FALSE(cell->coinObj->ActiveSelf());
            }
        }
    }
}

TEST_F(GridLayoutTest, AnUncoveredSquareHasASlotButNothingToClick) {
    int clicks = 0;
    grid->OnWordBoardCellClicked.AddListener([&](int, int) { ++clicks; });
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    h.Step();
    EXPECT_EQ(grid->wordBoardCells[1][0], nullptr);
    EXPECT_EQ(grid->cellPlacements[1][0]->ChildCount(), 0u);
    h.Tap(*grid->cellPlacements[1][0]);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridLayoutTest, TappingACellRaisesTheBoardEventWithItsSquare) {
    std::vector<std::pair<int, int>> clicks;
    grid->OnWordBoardCellClicked.AddListener([&](int r, int c) { clicks.emplace_back(r, c); });
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    h.Step();
    h.Tap(grid->wordBoardCells[2][3]->GetGameObject());
    h.Tap(grid->wordBoardCells[0][2]->GetGameObject());
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 3}, {0, 2}}));
}

TEST_F(GridLayoutTest, AWordNotOnTheBoardHasNoCells) {
    CurrentLevel& level = GridLevel(3, 5, Crossword());
    grid->SetupGrid(level);
    WordInfo outside;
    outside.Word = "DOGS";
    outside.SetPlacement(false, 2, 3);  // runs past the last column
    EXPECT_TRUE(grid->MakeGridCells(outside).empty());
    EXPECT_EQ(grid->GetWordCellByIndex(outside, 0), nullptr);
    grid->ClearData();
    EXPECT_TRUE(grid->MakeGridCells(Word(level, "CAT")).empty());
}

TEST_F(GridLayoutTest, ALevelWithoutABoardLaysOutNothing) {
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    // What a level file that failed to load looks like: no rows, no columns, no words.
    grid->SetupGrid(GridLevel(0, 0, {}, 2));
    h.Step();
    EXPECT_TRUE(grid->cellPlacements.empty());
    EXPECT_EQ(grid->cellPlacementPool->CountInUse(), 0);
    EXPECT_EQ(grid->wordBoardCellPool->CountInUse(), 0);
}

TEST_F(GridLayoutTest, RecolouringChangesEveryCellAtOnce) {
    grid->SetupGrid(GridLevel(3, 5, Crossword()));
    const engine::Color theme = engine::Color::FromHex(0xC0392B);
    grid->SetGridCellColor(theme);
    for (const auto& row : grid->wordBoardCells) {
        for (GridBlock* cell : row) {
            if (cell) {
                EXPECT_EQ(cell->bgImg->Color(), theme);
                EXPECT_EQ(cell->letterFoundColor, theme);
            }
        }
    }
}

}  // namespace
}  // namespace Ferlo
