#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/WordsBoard.h"
#include "game/Pool/ObjectPool.h"

namespace Ferlo {

class LevelInfo;

// The crossword board: BoardRows x BoardCols squares laid out by a grid layout centred on the board's
// rectangle, every square with a placement slot and every square that a word covers with one letter cell
// inside its slot. Crossing words share the cell of their common letter. Slots and cells are pooled.
class Grid : public WordsBoard {
  public:
    float maxCellAmount = 200;  // upper bound of a cell's side
    float spaceBetCell = 10;    // gap between neighbouring cells, on both axes
    engine::Handle<GridBlock> cellTemplate;
    // The player's progress, read at every layout: levels up to this game level number are completed, and
    // one replayed lays out no coins. Set by whoever owns the progress; unset, every level shows its coins.
    std::function<int()> lastCompletedLevelNumber;

    std::optional<ObjectPool> cellPlacementPool;
    std::optional<ObjectPool> wordBoardCellPool;
    engine::Handle<engine::GameObject> boardContainer;
    float gridCellSize = 0;
    // The slot at [row][col].
    std::vector<std::vector<engine::GameObject*>> cellPlacements;
    // The cell at [row][col], or null where no word passes.
    std::vector<std::vector<GridBlock*>> wordBoardCells;

    void Initiate() override;
    void SetupGrid(const CurrentLevel& level) override;
    void ClearData() override;
    std::vector<GridBlock*> MakeGridCells(const WordInfo& word) override;

    // Recolours the filled background of every cell on the board.
    void SetGridCellColor(engine::Color color);

    // Steps of SetupGrid, in the order it runs them.
    void SetupGridCellsInfo(const LevelInfo& level);
    void BuildCellPlacement(const LevelInfo& level);
    void BuildGridCells(const CurrentLevel& level);
    void MakeEmptyGridCellsList(const LevelInfo& level);
    void MakeGridCells(const CurrentLevel& level, const WordInfo& word, int lastCompletedLevelNumber);
    // The cell of the square, taken from the pool and reset when the square has none yet.
    GridBlock* MakeCell(int row, int col);

  protected:
    // The board area changed size (a resized window): the laid-out cells take the new cell size.
    void OnRectTransformDimensionsChange() override;

  private:
    // The side of a cell for a board of rows x cols in the grid's rectangle; never below 0, even when the
    // rectangle is smaller than the gaps.
    float CellSizeFor(int rows, int cols) const;
    // Gives the cell the current cell size, whatever its template's size.
    void ScaleToCellSize(GridBlock& cell) const;
    // Fits the cell's reveal burst to the cell's size.
    static void FitCellParticles(GridBlock& cell);
};

}  // namespace Ferlo
