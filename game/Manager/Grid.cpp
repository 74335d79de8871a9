/*
 * Lays a level out as a crossword, with pooled slots in a grid layout and pooled letter cells
 * inside them. Initiate must run first, since it builds the pools and the container that SetupGrid
 * fills. SetupGrid clears the old board, sizes the layout, places the slots and then adds cells
 * word by word, each step using the result of the one before. The two tables indexed by row and
 * column are shared by layout, lookup, recolouring and resizing, and ClearData empties them as the
 * objects return to their pools.
 */
#include "game/Manager/Grid.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/Effect/ParticleSizeController.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"

namespace Ferlo {

namespace {

constexpr int InitialPoolSize = 9;

}  // namespace

void Grid::Initiate() {
    cellPlacements.clear();
    wordBoardCells.clear();
    engine::GameObject& slotTemplate =
        ObjectPool::CreateTemplate(RectT(), engine::MakePrefab("cell_template", nullptr));
    engine::RectTransform& holder = ObjectPool::CreatePoolContainer(RectT(), "pool_container");
    cellPlacementPool.emplace(slotTemplate, InitialPoolSize, holder);
    // Without a cell template this pool stays unset, MakeCell returns null for every square, and
    // the board shows slots without letters.
    if (cellTemplate) {
        wordBoardCellPool.emplace(cellTemplate->GetGameObject(), InitialPoolSize, holder);
    } else {
        engine::Log::Error("[Grid] no cell template is set: the grid cannot show letters");
    }

    engine::GameObject& container = GetScene().CreateObject("board_container", &GetGameObject());
    container.AddComponent<engine::GridLayoutGroup>();
    // The container takes the size its layout prefers, so it follows the level's rows and columns
    // instead of filling the board area.
    auto& fitter = container.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    boardContainer = &container;
}

void Grid::SetupGrid(const CurrentLevel& level) {
    // Clearing comes before the checks, so a level without a board leaves an empty grid and not
    // the previous level's.
    ClearData();
    // A level that failed to load has no board; laying it out would divide by its zero rows.
    if (!level.levelData || !boardContainer || level.levelData->BoardRows() < 1 ||
        level.levelData->BoardCols() < 1) {
        return;
    }
    SetupGridCellsInfo(*level.levelData);
    BuildCellPlacement(*level.levelData);
    BuildGridCells(level);
    ShowsFoundWords(level);
}

void Grid::SetupGridCellsInfo(const LevelInfo& level) {
    const int cols = level.BoardCols();
    const float s = spaceBetCell;
    gridCellSize = CellSizeFor(level.BoardRows(), cols);

    auto* layout = boardContainer->GetComponent<engine::GridLayoutGroup>();
    // A fixed column count makes the layout wrap after exactly cols slots, which
    // BuildCellPlacement relies on to match slots to squares.
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(cols);
    layout->SetSpacing({s, s});
    layout->SetCellSize({gridCellSize, gridCellSize});
    layout->SetChildAlignment(engine::LayoutGroup::Alignment::UpperLeft);
    layout->SetPadding({});
}

// Needs at least one row and one column. A line of n cells has n - 1 gaps: in an 800 x 600 area
// with 5 rows, 6 columns and gaps of 10, height allows (600 - 40) / 5 = 112 and width (800 - 50) /
// 6 = 125, so the side is 112 unless maxCellAmount is smaller.
float Grid::CellSizeFor(int rows, int cols) const {
    const float s = spaceBetCell;
    const float byHeight = (RectT().Height() - s * float(rows - 1)) / float(rows);
    const float byWidth = (RectT().Width() - s * float(cols - 1)) / float(cols);
    return std::max(0.0f, std::min({maxCellAmount, byHeight, byWidth}));
}

void Grid::OnRectTransformDimensionsChange() {
    // The size may change before a level is laid out; there is nothing to resize then, and the row
    // and column counts come from the slot table.
    if (cellPlacements.empty() || cellPlacements[0].empty() || !boardContainer) {
        return;
    }
    gridCellSize = CellSizeFor(int(cellPlacements.size()), int(cellPlacements[0].size()));
    boardContainer->GetComponent<engine::GridLayoutGroup>()->SetCellSize({gridCellSize, gridCellSize});
    // The layout resizes the slots only; the cells inside are scaled here. The particle box is
    // fitted after the scale, which it depends on.
    for (const auto& row : wordBoardCells) {
        for (GridBlock* cell : row) {
            if (cell) {
                ScaleToCellSize(*cell);
                FitCellParticles(*cell);
            }
        }
    }
}

void Grid::BuildCellPlacement(const LevelInfo& level) {
    // Slots go in row-major order and the layout fills rows left to right from the top, so slot [r][c]
    // shows at row r and column c. Squares no word uses get a slot too, which keeps the crossword's shape.
    engine::RectTransform& container = boardContainer->Transform();
    for (int r = 0; r < level.BoardRows(); ++r) {
        auto& row = cellPlacements.emplace_back();
        for (int c = 0; c < level.BoardCols(); ++c) {
            engine::GameObject* slot = cellPlacementPool->GetObject(container);
            if (slot) {
                slot->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
            }
            // A slot the pool could not give is stored as null, so later columns keep their index;
            // MakeCell then makes no cell there.
            row.push_back(slot);
        }
    }
}

void Grid::BuildGridCells(const CurrentLevel& level) {
    // The empty table must exist before the first word, because MakeCell checks its bounds against
    // it and finds shared cells in it.
    MakeEmptyGridCellsList(*level.levelData);
    // A replayed level shows no coins: they were paid the first time.
    const int lastCompleted = lastCompletedLevelNumber ? lastCompletedLevelNumber() : 0;
    for (const WordInfo& word : level.levelData->Words()) {
        MakeGridCells(level, word, lastCompleted);
    }
}

void Grid::MakeEmptyGridCellsList(const LevelInfo& level) {
    wordBoardCells.assign(size_t(level.BoardRows()),
                          std::vector<GridBlock*>(size_t(level.BoardCols()), nullptr));
}

// The loops walk the word's rectangle, which is one row for an across word and one column for a
// down word, while k counts its letters. For row 2, columns 3 to 6, k runs from 0 to 3, and a coin
// index of 1 marks the cell at row 2, column 4.
void Grid::MakeGridCells(const CurrentLevel& level, const WordInfo& word, int lastCompletedLevelNumber) {
    const engine::Color packColor = level.packInfo ? level.packInfo->packColor : engine::Color::White();
    const bool coinsOnLevel = level.levelData->GameLevelNumber > lastCompletedLevelNumber;
    size_t k = 0;
    for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r) {
        // k advances in the loop header, so a cell skipped by continue does not shift the letters
        // and coins after it.
        for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c, ++k) {
            GridBlock* cell = MakeCell(r, c);
            if (!cell) {
                continue;
            }
            if (cell->text && k < word.Word.size()) {
                cell->text->SetText(std::string(1, word.Word[k]));
            }
            if (cell->bgImg) {
                cell->bgImg->SetColor(packColor);
            }
            // A crossing word may add a coin to a shared cell but never takes one away.
            if (!cell->HasCoin) {
                cell->HasCoin = coinsOnLevel && std::find(word.CoinIndices.begin(), word.CoinIndices.end(),
                                                          int(k)) != word.CoinIndices.end();
            }
            cell->ShowCoin(cell->HasCoin);
            FitCellParticles(*cell);
        }
    }
}

GridBlock* Grid::MakeCell(int row, int col) {
    // The row test comes first, so row 0 exists when its width is read; all rows have that same
    // width.
    if (row < 0 || col < 0 || size_t(row) >= wordBoardCells.size() ||
        size_t(col) >= wordBoardCells[0].size()) {
        return nullptr;
    }
    // A reference into the table: a crossing word gets the cell made earlier, with its coin kept,
    // and the assignment at the end records a new one.
    GridBlock*& stored = wordBoardCells[size_t(row)][size_t(col)];
    if (stored) {
        return stored;
    }
    engine::GameObject* slot = cellPlacements[size_t(row)][size_t(col)];
    GridBlock* cell =
        slot && wordBoardCellPool ? wordBoardCellPool->GetObject<GridBlock>(slot->Transform()) : nullptr;
    if (!cell) {
        return nullptr;
    }
    // A pooled cell still carries the values of its last use, so position, coin, click handlers,
    // state, scale and animations are all set again.
    cell->Row = row;
    cell->Col = col;
    cell->HasCoin = false;
    cell->OnCellClicked = OnWordBoardCellClicked;
    cell->SetState(GridBlock::State::Blank);
    ScaleToCellSize(*cell);
    cell->ResetAnimations();
    stored = cell;
    return cell;
}

void Grid::ScaleToCellSize(GridBlock& cell) const {
    // The template may be of any size: its longer side becomes the cell size.
    engine::RectTransform& rect = cell.RectT();
    const float side = std::max(rect.Width(), rect.Height());
    // A 120 x 100 template with a cell size of 90 gets a factor of 0.75 and shows as 90 x 75. A
    // template without size keeps scale 1 and avoids a division by zero.
    const float factor = side > 0 ? gridCellSize / side : 1.0f;
    rect.SetLocalScale({factor, factor, 1});
}

// Looks up the word's laid-out cells in letter order and creates none. The result is all or
// nothing: one missing cell gives an empty list.
std::vector<GridBlock*> Grid::MakeGridCells(const WordInfo& word) {
    std::vector<GridBlock*> cells;
    for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r) {
        for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c) {
            // A word that is not on the board as laid out (another level's, or after ClearData) has no cells.
            if (r < 0 || c < 0 || size_t(r) >= wordBoardCells.size() ||
                size_t(c) >= wordBoardCells[size_t(r)].size() || !wordBoardCells[size_t(r)][size_t(c)]) {
                return {};
            }
            cells.push_back(wordBoardCells[size_t(r)][size_t(c)]);
        }
    }
    return cells;
}

void Grid::ClearData() {
    ForgetLaidOutCells();
    // The pools are unset until Initiate has run, so clearing before that is allowed.
    if (cellPlacementPool) {
        cellPlacementPool->ReturnAllObjectsToPool();
    }
    if (wordBoardCellPool) {
        wordBoardCellPool->ReturnAllObjectsToPool();
    }
    // The tables hold plain pointers to objects now back in their pools, so they must not outlast
    // this call.
    cellPlacements.clear();
    wordBoardCells.clear();
}

void Grid::SetGridCellColor(engine::Color color) {
    for (const auto& row : wordBoardCells) {
        for (GridBlock* cell : row) {
            if (!cell) {
                continue;
            }
            // Blank cells are coloured too, though their background is hidden, so a later reveal
            // already has the colour.
            cell->letterFoundColor = color;
            if (cell->bgImg) {
                cell->bgImg->SetColor(color);
            }
        }
    }
}

void Grid::FitCellParticles(GridBlock& cell) {
    // The emitter box follows the scale the cell was given, so small cells burst from a small area.
    if (auto* fit = cell.ps ? cell.ps->GetComponent<ParticleSizeController>() : nullptr) {
        fit->SetBoxSize();
    }
}

}  // namespace Ferlo
