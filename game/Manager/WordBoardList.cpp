/*
 * Lays out the target words as rows of letter cells shared among columns, using pooled objects
 * throughout. Initiate must run first: it builds the templates, the pools and the board container.
 * SetupGrid then clears the last level, creates blank cells for each word and shows the words
 * already found. The map from word text to cells is filled during layout and answers MakeGridCells
 * until ClearData empties it.
 */
#include "game/Manager/WordBoardList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Utils/ScalesToFit.h"

namespace Ferlo {

namespace {

constexpr int InitialPoolSize = 10;

// Both flags apply to width and height alike.
void SetLinearLayout(engine::LinearLayoutGroup& group, float spacing, bool controlSizes, bool expand) {
    group.SetSpacing(spacing);
    group.SetChildControlWidth(controlSizes);
    group.SetChildControlHeight(controlSizes);
    group.SetChildForceExpandWidth(expand);
    group.SetChildForceExpandHeight(expand);
}

engine::RectTransform& MakeTemplate(engine::RectTransform& parent, const engine::PrefabPtr& prefab) {
    return ObjectPool::CreateTemplate(parent, prefab).Transform();
}

}  // namespace

// Each template has to exist before the pool made from it. boardContainer is set last, and
// SetupGrid does nothing without it, so the layout code can use the three container pools
// unchecked. Only the cell pool may be absent.
void WordBoardList::Initiate() {
    wordBoardCells.clear();
    engine::RectTransform& board = RectT();
    engine::RectTransform& columnTemplate = CreateColumnContainerTemplate(board);
    engine::RectTransform& rowTemplate = CreateRowContainerTemplate(board);
    engine::RectTransform& cellContainerTemplate =
        MakeTemplate(board, engine::MakePrefab("cell_template", nullptr));
    engine::RectTransform& holder = ObjectPool::CreatePoolContainer(board, "pool_container");
    if (wordBoardCellTemplate) {
        wordBoardCellPool.emplace(wordBoardCellTemplate->GetGameObject(), InitialPoolSize, holder);
    } else {
        engine::Log::Error("[WordBoardList] no cell template is set: the list board cannot show letters");
    }
    columnContainerPool.emplace(columnTemplate.GetGameObject(), InitialPoolSize, holder);
    rowContainerPool.emplace(rowTemplate.GetGameObject(), InitialPoolSize, holder);
    cellContainerPool.emplace(cellContainerTemplate.GetGameObject(), InitialPoolSize, holder);
    boardContainer = &CreateBoardContainer(board);
}

// The size can change before Initiate has made the container, hence the null check.
void WordBoardList::OnRectTransformDimensionsChange() {
    if (auto* fit = boardContainer ? boardContainer->GetGameObject().GetComponent<ScalesToFit>() : nullptr) {
        fit->Fit();
    }
}

// The spacing is captured by value, so changing spaceBetweenRows after Initiate does not alter
// columns. The column sizes its rows itself.
engine::RectTransform& WordBoardList::CreateColumnContainerTemplate(engine::RectTransform& parent) {
    const float spacing = float(spaceBetweenRows);
    return MakeTemplate(
        parent, engine::MakePrefab("column_container_template", [spacing](engine::GameObject& o) {
            SetLinearLayout(o.AddComponent<engine::VerticalLayoutGroup>(), spacing, true, false);
        }));
}

// Unlike a column, a row leaves its children's sizes alone: CreateWordBoardCell sets the size of
// each cell container.
engine::RectTransform& WordBoardList::CreateRowContainerTemplate(engine::RectTransform& parent) {
    const float spacing = float(spaceBetweenLetters);
    return MakeTemplate(
        parent, engine::MakePrefab("row_container_template", [spacing](engine::GameObject& o) {
            SetLinearLayout(o.AddComponent<engine::HorizontalLayoutGroup>(), spacing, false, false);
        }));
}

engine::RectTransform& WordBoardList::CreateBoardContainer(engine::RectTransform& parent) {
    engine::GameObject& owner = parent.GetGameObject();
    engine::GameObject& container = owner.GetScene().CreateObject("board_container", &owner);
    container.AddComponent<ScalesToFit>();
    SetLinearLayout(container.AddComponent<engine::HorizontalLayoutGroup>(), float(spaceBetweenColumns), true,
                    true);
    auto& fitter = container.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return container.Transform();
}

// The old level is cleared before the checks, so a level without data leaves an empty board. Found
// words come last because new cells start blank.
void WordBoardList::SetupGrid(const CurrentLevel& level) {
    ClearData();
    if (!level.levelData || !boardContainer) {
        return;
    }
    CreateWordList(level);
    ShowsFoundWords(level);
}

// Uses as many columns as the preferred height asks for, up to the maximum, and spreads the words
// evenly with the longer columns first. With the defaults of 3 and 5, 7 words need 2 columns and
// give 4, 3; 17 words would need 4, are held to 3 and give 6, 6, 5. The counts add up to
// wordCount.
std::vector<int> WordBoardList::WordsPerColumn(int wordCount) const {
    if (wordCount <= 0) {
        return {};
    }
    // Both settings are counts of at least one; a zero would divide by zero.
    const int perColumnWanted = std::max(1, preferredWordsPerColumn);
    const int columns =
        std::min(std::max(1, maxNumberOfColumns), int(std::ceil(float(wordCount) / float(perColumnWanted))));
    const int perColumn = int(std::floor(float(wordCount) / float(columns)));
    // The remainder is smaller than the number of columns, so one extra word per column uses it
    // up.
    int extra = wordCount - perColumn * columns;
    std::vector<int> counts;
    for (int c = 0; c < columns; ++c) {
        counts.push_back(perColumn + (extra > 0 ? 1 : 0));
        extra = std::max(0, extra - 1);
    }
    return counts;
}

// Words fill the first column from top to bottom, then the next. If a pool yields no object the
// layout stops there and keeps the rows already made. If two words had the same text, the map
// would hold the later row's cells.
void WordBoardList::CreateWordList(const CurrentLevel& level) {
    const auto& words = level.levelData->Words();
    const int wordCount = int(words.size());
    int wordIndex = 0;
    for (int inColumn : WordsPerColumn(wordCount)) {
        engine::GameObject* column = columnContainerPool->GetObject(*boardContainer);
        if (!column) {
            return;
        }
        for (int i = 0; i < inColumn && wordIndex < wordCount; ++i, ++wordIndex) {
            engine::GameObject* row = rowContainerPool->GetObject(column->Transform());
            if (!row) {
                return;
            }
            wordBoardCells[words[size_t(wordIndex)].Word] =
                CreateWordBoardCells(level, wordIndex, row->Transform());
        }
    }
}

// Returns the whole word or nothing: one failed cell gives an empty list, though cells already
// made stay in the row until ClearData.
std::vector<GridBlock*> WordBoardList::CreateWordBoardCells(const CurrentLevel& level, int wordIndex,
                                                            engine::RectTransform& parent) {
    const WordInfo& word = level.levelData->Words()[size_t(wordIndex)];
    const engine::Color packColor = level.packInfo ? level.packInfo->packColor : engine::Color::White();
    std::vector<GridBlock*> cells;
    for (size_t k = 0; k < word.Word.size(); ++k) {
        GridBlock* cell = CreateWordBoardCell(parent, word.Word[k], word.AwardCoins, packColor);
        if (!cell) {
            return {};
        }
        // Row is the word's index in the level, not its place within a column: with columns of 4
        // and 3 words, the second column starts at Row 4.
        cell->Row = wordIndex;
        cell->Col = int(k);
        cell->OnCellClicked = OnWordBoardCellClicked;
        cells.push_back(cell);
    }
    return cells;
}

// Gives null when either pool yields nothing or the cell pool was never made. Cells are reused
// between levels, so letter, colour, coin, state and animations are all set anew here.
GridBlock* WordBoardList::CreateWordBoardCell(engine::RectTransform& parent, char letter, bool hasCoin,
                                              engine::Color packColor) {
    engine::GameObject* container = cellContainerPool->GetObject(parent);
    GridBlock* cell = container && wordBoardCellPool
                          ? wordBoardCellPool->GetObject<GridBlock>(container->Transform())
                          : nullptr;
    if (!cell) {
        return nullptr;
    }
    // The row lays its cells out at their authored size.
    container->Transform().SetSizeDelta(cell->RectT().SizeDelta());
    if (cell->text) {
        cell->text->SetText(std::string(1, letter));
    }
    if (cell->bgImg) {
        cell->bgImg->SetColor(packColor);
    }
    // Unlike the grid, every letter of a coin word carries a coin, replayed level or not.
    cell->HasCoin = hasCoin;
    cell->ShowCoin(hasCoin);
    cell->SetState(GridBlock::State::Blank);
    cell->ResetAnimations();
    return cell;
}

// A word that was not laid out gives an empty list. The pointers refer to pooled cells, so they
// should not be kept past ClearData.
std::vector<GridBlock*> WordBoardList::MakeGridCells(const WordInfo& word) {
    auto it = wordBoardCells.find(word.Word);
    return it == wordBoardCells.end() ? std::vector<GridBlock*>{} : it->second;
}

// Returns cells to their pool before the containers that hold them, skipping pools that do not
// exist. The map is emptied too, so no later lookup finds a returned cell.
void WordBoardList::ClearData() {
    ForgetLaidOutCells();
    for (auto* pool : {&wordBoardCellPool, &columnContainerPool, &rowContainerPool, &cellContainerPool}) {
        if (*pool) {
            (*pool)->ReturnAllObjectsToPool();
        }
    }
    wordBoardCells.clear();
}

}  // namespace Ferlo
