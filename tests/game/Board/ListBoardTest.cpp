/*
 * Checks the board that lists its words in columns: how words are shared out, where rows and
 * letters stand, how clicks, coins, reveals and hints reach a letter, and how the whole block is
 * scaled to the board area. A test passes a level to SetupGrid, steps a frame before reading
 * positions, and finds a word's letters through MakeGridCells. The last tests take ScalesToFit by
 * itself, first its FitFactor arithmetic and then the component reacting to size changes without a
 * board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BoardFixture.h"
#include "game/Utils/ScalesToFit.h"

namespace Ferlo {
namespace {

using State = GridBlock::State;

// Distinct words of three to seven letters.
std::vector<std::string> Words(int count) {
    // The order matters: tests rely on the list starting with ANT, BEE, CAT. It holds 28 words,
    // and count must not exceed that, because the copy below does not check it.
    static const char* all[] = {"ANT",   "BEE",   "CAT",   "DOG",   "EEL",    "FOX",   "GNU",
                                "HEN",   "IBEX",  "JAY",   "KOALA", "LION",   "MOLE",  "NEWT",
                                "OTTER", "PANDA", "QUAIL", "RAVEN", "SEAL",   "TIGER", "URCHIN",
                                "VIPER", "WHALE", "YAK",   "ZEBRA", "BADGER", "CAMEL", "DINGO"};
    return std::vector<std::string>(all, all + count);
}

struct ColumnsCase {
    int words;
    // Column lengths from left to right; they add up to words.
    std::vector<int> perColumn;
};

class ListColumnsTest : public BoardFixture, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(ListColumnsTest, WordsAreSharedOutOverColumnsTheFirstOnesLonger) {
    const ColumnsCase& c = GetParam();
    EXPECT_EQ(list->WordsPerColumn(c.words), c.perColumn);

    CurrentLevel& level = ListLevel(Words(c.words));
    list->SetupGrid(level);
    h.Step();
    engine::GameObject& block = list->boardContainer->GetGameObject();
    // Must hold before the loop, which uses the column number as an index into perColumn.
    ASSERT_EQ(block.ChildCount(), c.perColumn.size());
    const auto& words = level.levelData->Words();
    // Runs on across columns and is not reset, so level order goes down one column and then on to
    // the top of the next. With 7 words, the first column holds words 0 to 3 and the second 4 to
    // 6.
    size_t next = 0;
    // Starts far outside the board so that the first comparison passes.
    float lastColumnX = -1e9f;
    for (size_t col = 0; col < block.ChildCount(); ++col) {
        engine::GameObject& column = *block.Child(col);
        ASSERT_EQ(column.ChildCount(), size_t(c.perColumn[col])) << "column " << col;
        // Columns stand left to right, rows top to bottom, in level order; letters left to right.
        float columnX = engine::Harness::CenterOf(column).x;
        EXPECT_GT(columnX, lastColumnX);
        lastColumnX = columnX;
        // Reset for each column, as each starts again at the top. World y grows upwards, so lower
        // rows have smaller values.
        float lastRowY = 1e9f;
        for (size_t r = 0; r < column.ChildCount(); ++r, ++next) {
            engine::GameObject& row = *column.Child(r);
            std::vector<GridBlock*> cells = list->MakeGridCells(words[next]);
            ASSERT_EQ(cells.size(), words[next].Word.size());
            float rowY = engine::Harness::CenterOf(row).y;
            EXPECT_LT(rowY, lastRowY);
            lastRowY = rowY;
            float lastX = -1e9f;
            for (size_t k = 0; k < cells.size(); ++k) {
                // A cell sits in a slot and the slot in the row, hence two steps up.
                EXPECT_EQ(cells[k]->GetGameObject().Parent()->Parent(), &row);
                // Row is the word's index in the level, not its place in the column: with 7 words,
                // the top row of the second column has Row 4.
                EXPECT_EQ(cells[k]->Row, int(next));
                EXPECT_EQ(cells[k]->Col, int(k));
                EXPECT_EQ(cells[k]->text->GetText(), std::string(1, words[next].Word[k]));
                float x = engine::Harness::CenterOf(cells[k]->GetGameObject()).x;
                EXPECT_GT(x, lastX);
                lastX = x;
            }
        }
    }
    // Catches words left out of the columns altogether, which the loop would not notice.
    EXPECT_EQ(next, words.size());

    // The block is centred on the board and shrunk, never enlarged, until it fits.
    const engine::RectTransform& rect = *list->boardContainer;
    // Width and Height do not include the local scale, so the checks below multiply by it to get
    // the drawn size.
    const float scale = rect.LocalScale().x;
    EXPECT_LE(scale, 1.0f);
    EXPECT_FLOAT_EQ(scale, rect.LocalScale().y);
    EXPECT_LE(rect.Width() * scale, AreaWidth + 0.05f);
    EXPECT_LE(rect.Height() * scale, AreaHeight + 0.05f);
    // The limits above would also accept a block shrunk too far. This asks that it touch the area
    // in one direction or keep its full size.
    EXPECT_TRUE(std::abs(rect.Width() * scale - AreaWidth) < 0.05f ||
                std::abs(rect.Height() * scale - AreaHeight) < 0.05f || scale == 1.0f)
        << "shrunk exactly to the limiting side";
    EXPECT_NEAR(engine::Harness::CenterOf(rect.GetGameObject()).x, engine::Harness::CenterOf(*boardArea).x,
                0.05f);
    EXPECT_NEAR(engine::Harness::CenterOf(rect.GetGameObject()).y, engine::Harness::CenterOf(*boardArea).y,
                0.05f);
}

// Column lengths differ by at most one, and the remainder goes to the first columns: 16 over three
// is 5 with 1 left, giving 6, 5, 5; 20 is 6 with 2 left, giving 7, 7, 6.
INSTANTIATE_TEST_SUITE_P(Counts, ListColumnsTest,
                         ::testing::Values(ColumnsCase{1, {1}}, ColumnsCase{4, {4}}, ColumnsCase{7, {4, 3}},
                                           ColumnsCase{9, {5, 4}}, ColumnsCase{15, {5, 5, 5}},
                                           ColumnsCase{16, {6, 5, 5}}, ColumnsCase{20, {7, 7, 6}}),
                         [](const auto& info) { return std::to_string(info.param.words) + "Words"; });

// This and the following TEST_F cases share the parameterised fixture but must not call GetParam,
// which has a value only inside TEST_P.
TEST_F(ListColumnsTest, ClickingALetterRaisesTheWordAndLetterIndex) {
    std::vector<std::pair<int, int>> clicks;
    list->OnWordBoardCellClicked.AddListener([&](int r, int c) { clicks.emplace_back(r, c); });
    CurrentLevel& level = ListLevel(Words(7));
    list->SetupGrid(level);
    h.Step();
    // Word 1 is BEE and letter 2 its last E, so the event must carry (1, 2).
    h.Tap(list->MakeGridCells(level.levelData->Words()[1])[2]->GetGameObject());
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(ListColumnsTest, ACoinWordHasACoinOnEveryLetterEvenWhenReplayed) {
    SetLastCompletedLevel(50);
    // Level 3 lies below the last completed level, 50, which makes this a replay. The flags stand
    // one per word, so only BEE has coins.
    CurrentLevel& level = ListLevel({"ANT", "BEE", "CAT"}, {false, true, false}, 3);
    list->SetupGrid(level);
    for (const WordInfo& word : level.levelData->Words()) {
        for (GridBlock* cell : list->MakeGridCells(word)) {
            EXPECT_EQ(cell->HasCoin, word.Word == "BEE");
            EXPECT_EQ(cell->coinObj->ActiveSelf(), word.Word == "BEE");
        }
    }
}

TEST_F(ListColumnsTest, RevealsHintsAndRestoreWorkOnTheListAsOnTheGrid) {
    CurrentLevel& level = ListLevel(Words(7));
    // Set before SetupGrid so that the layout restores it: ANT as a whole, BEE by its first letter
    // only.
    level.levelSaveData->foundWords = {"ANT"};
    (*level.levelSaveData->HintIndicesOf("BEE"))[0] = true;
    list->SetupGrid(level);
    const WordInfo& ant = Word(level, "ANT");
    const WordInfo& bee = Word(level, "BEE");
    const WordInfo& cat = Word(level, "CAT");
    for (GridBlock* cell : list->MakeGridCells(ant)) {
        EXPECT_EQ(cell->CurrentState, State::Found);
    }
    EXPECT_EQ(list->MakeGridCells(bee)[0]->CurrentState, State::Hint);
    EXPECT_EQ(list->MakeGridCells(bee)[1]->CurrentState, State::Blank);

    list->ShowWordOnBoard(cat);
    list->ShowsLetterForHint(bee, 2);
    EXPECT_EQ(list->MakeGridCells(cat)[1]->CurrentState, State::Found);
    EXPECT_EQ(list->MakeGridCells(bee)[2]->CurrentState, State::Hint);

    list->ShakesWord(cat);
    // Two frames of 0.03 seconds bring the shake 0.06 seconds in, where the first letter stands 10
    // units above its resting place; half a second later it must be back at exactly 0.
    h.Step(2, 0.03f);
    EXPECT_EQ(list->MakeGridCells(cat)[0]->RectT().AnchoredPosition().y, 10);
    h.StepSeconds(0.5f);
    EXPECT_EQ(list->MakeGridCells(cat)[0]->RectT().AnchoredPosition().y, 0);
}

// The board area follows the window; the block fits it again at every size, never larger than its own.
TEST_F(ListColumnsTest, TheBlockFitsTheBoardAreaAgainWhenTheAreaIsResized) {
    list->SetupGrid(ListLevel(Words(16)));
    h.Step();
    // Taken once before the resizes, so the loop follows the same block being scaled again, not a
    // new one.
    const engine::RectTransform& block = *list->boardContainer;
    // In turn a tight area, one far larger than usual, the normal one, and one with negative
    // height, which must give scale 0 and not a mirrored block.
    for (const engine::Vector2 area : {engine::Vector2{400, 200}, engine::Vector2{3000, 2000},
                                       engine::Vector2{AreaWidth, AreaHeight}, engine::Vector2{300, -50}}) {
        SCOPED_TRACE(std::to_string(area.x) + " x " + std::to_string(area.y));
        boardArea->Transform().SetSizeDelta(area);
        h.Step();
        // Computed from the current sizes with the same function the component offers, so this
        // shows that the fit was applied again after the resize; the limits below hold
        // independently of that function.
        const float expected = ScalesToFit::FitFactor(block.GetRect().Size(), list->RectT().GetRect().Size());
        EXPECT_NEAR(block.LocalScale().x, expected, 1e-4f);
        EXPECT_GE(block.LocalScale().x, 0);
        EXPECT_LE(block.LocalScale().x, 1);
        EXPECT_LE(block.Width() * block.LocalScale().x, std::max(0.0f, area.x) + 0.05f);
        EXPECT_LE(block.Height() * block.LocalScale().y, std::max(0.0f, area.y) + 0.05f);
    }
}

TEST_F(ListColumnsTest, ASecondLevelAfterAFinishedOneIsAllBlank) {
    CurrentLevel& first = ListLevel(Words(9));
    list->SetupGrid(first);
    // Turns all 28 letters of the first level to Found, so a cell reused for the next level
    // without a reset would show up below.
    for (const WordInfo& word : first.levelData->Words()) {
        list->ShowWordOnBoard(word);
    }
    CurrentLevel& second =
        ListLevel({"OTTER", "PANDA", "QUAIL", "RAVEN", "SEAL", "TIGER", "VIPER", "WHALE"}, {}, 2);
    list->SetupGrid(second);
    h.Step();
    int cells = 0;
    for (const WordInfo& word : second.levelData->Words()) {
        for (GridBlock* cell : list->MakeGridCells(word)) {
            ++cells;
            EXPECT_EQ(cell->CurrentState, State::Blank);
            EXPECT_FLOAT_EQ(cell->text->Color().a, 0);
        }
    }
    // Seven words of five letters and SEAL with four make 39.
    EXPECT_EQ(cells, 39);
    // No more than the second level's cells may be in use: those of the first must have gone back
    // to the pool.
    EXPECT_EQ(list->wordBoardCellPool->CountInUse(), 39);
    // ANT is in the first level only, so the board must no longer find cells for it.
    EXPECT_TRUE(list->MakeGridCells(Word(first, "ANT")).empty());
}

struct FitCase {
    engine::Vector2 own;
    engine::Vector2 parent;
    float factor;
};

class ScalesToFitTest : public ::testing::TestWithParam<FitCase> {};

// The factor is the smaller of parent width over own width and parent height over own height, kept
// between 0 and 1.
TEST_P(ScalesToFitTest, ShrinksToTheTighterDirectionAndNeverEnlarges) {
    const FitCase& c = GetParam();
    EXPECT_NEAR(ScalesToFit::FitFactor(c.own, c.parent), c.factor, 1e-4f);
}

// In the first row the ratios are 1000 / 1200 = 0.8333 and 800 / 400 = 2, so width decides; in the
// second both exceed 1 and the cap applies. A block of size zero has no usable ratio and keeps
// scale 1.
INSTANTIATE_TEST_SUITE_P(Sizes, ScalesToFitTest,
                         ::testing::Values(FitCase{{1200, 400}, {1000, 800}, 0.8333f},
                                           FitCase{{1200, 400}, {2000, 800}, 1.0f},
                                           FitCase{{500, 1000}, {1000, 500}, 0.5f},
                                           FitCase{{0, 0}, {1000, 800}, 1.0f},
                                           // A parent squeezed past nothing: no mirrored block.
                                           FitCase{{1200, 400}, {-100, 800}, 0.0f}));

TEST(ScalesToFitComponentTest, FollowsItsOwnSizeChanges) {
    engine::Harness h;
    engine::GameObject& parent = h.GetScene().CreateObject("Parent", &h.CreateCanvas());
    parent.Transform().SetSizeDelta({1000, 800});
    engine::GameObject& block = h.GetScene().CreateObject("Block", &parent);
    // Added before the block gets its size, so the right scale can only come from reacting to the
    // change. No frame is stepped in this test: the scale must follow within SetSizeDelta.
    block.AddComponent<ScalesToFit>();
    block.Transform().SetSizeDelta({1200, 400});
    EXPECT_NEAR(block.Transform().LocalScale().x, 0.8333f, 1e-4f);
    EXPECT_NEAR(block.Transform().LocalScale().y, 0.8333f, 1e-4f);
    // Now 600 by 400 fits inside 1000 by 800, so the scale must return to 1 and not build on the
    // earlier 0.8333.
    block.Transform().SetSizeDelta({600, 400});
    EXPECT_FLOAT_EQ(block.Transform().LocalScale().x, 1);
}

}  // namespace
}  // namespace Ferlo
