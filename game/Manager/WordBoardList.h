#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/WordsBoard.h"
#include "game/Pool/ObjectPool.h"

namespace Ferlo {

// The word-list board: each target word is a row of letter cells, the rows stand in up to a few columns
// side by side, and the block is centred on the board and shrunk (ScalesToFit) when it would not fit.
// Structure of a laid-out level: board container (columns side by side) -> column containers (rows top to
// bottom) -> row containers (cell containers left to right) -> cell containers -> one cell each.
class WordBoardList : public WordsBoard {
  public:
    int maxNumberOfColumns = 3;
    int preferredWordsPerColumn = 5;  // decides how many columns are used
    int spaceBetweenLetters = 5;
    int spaceBetweenRows = 10;
    int spaceBetweenColumns = 20;
    engine::Handle<GridBlock> wordBoardCellTemplate;

    std::optional<ObjectPool> wordBoardCellPool;
    std::optional<ObjectPool> columnContainerPool;
    std::optional<ObjectPool> rowContainerPool;
    std::optional<ObjectPool> cellContainerPool;
    engine::Handle<engine::RectTransform> boardContainer;
    // The cells of each target word, in letter order, by the word's text.
    std::unordered_map<std::string, std::vector<GridBlock*>> wordBoardCells;

    void Initiate() override;
    void SetupGrid(const CurrentLevel& level) override;
    void ClearData() override;
    std::vector<GridBlock*> MakeGridCells(const WordInfo& word) override;

    // How W words are shared out: the number of columns and the words of each, left to right.
    std::vector<int> WordsPerColumn(int wordCount) const;

    engine::RectTransform& CreateColumnContainerTemplate(engine::RectTransform& parent);
    engine::RectTransform& CreateRowContainerTemplate(engine::RectTransform& parent);
    engine::RectTransform& CreateBoardContainer(engine::RectTransform& parent);
    void CreateWordList(const CurrentLevel& level);
    std::vector<GridBlock*> CreateWordBoardCells(const CurrentLevel& level, int wordIndex,
                                                 engine::RectTransform& parent);
    GridBlock* CreateWordBoardCell(engine::RectTransform& parent, char letter, bool hasCoin,
                                   engine::Color packColor);

  protected:
    // The board area changed size (a resized window): the block fits it again.
    void OnRectTransformDimensionsChange() override;
};

}  // namespace Ferlo
