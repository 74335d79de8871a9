#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "tests/support/GamePicture.h"

namespace Ferlo {
namespace {

using testsupport::GamePicture;

// Shipped levels drawn mid-play through the real renderer and checked cell by cell for what the player must
// see: found and hinted cells filled with their letters, the others blank. The pictures are also kept as
// PNGs for a person to look at.
class BoardRenderTest : public BoardFixture {
  protected:
    void SetUp() override {
        // The game screen's background behind the board; drawn first.
        engine::GameObject& bg = h.GetScene().CreateObject("Background", &h.Find("Canvas"));
        bg.Transform().Stretch();
        bg.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x27315A));
        bg.SetAsFirstSibling();
    }

    CurrentLevel* Shipped(const std::string& path, int number, uint32_t color) {
        const char* dir = std::getenv("LW_CONTENT_DIR");
        resources = std::make_unique<engine::Resources>(dir ? dir : "content");
        LevelInfo info(path, resources.get(), LevelCipher{});
        if (info.HasContentError()) {
            return nullptr;
        }
        pack.packColor = engine::Color::FromHex(color);
        return &Keep(std::move(info), number);
    }

    GamePicture Shoot(const std::string& name, float afterSeconds = 1.0f) {
        h.StepSeconds(afterSeconds);
        GamePicture picture(h.Render());
        EXPECT_TRUE(picture.Save(std::filesystem::path(LW_RENDER_OUT_DIR) / (name + ".png")));
        return picture;
    }

    // Every cell of the level but `changing`: revealed where `revealed` says so, blank elsewhere.
    static void ExpectBoard(const GamePicture& picture, WordsBoard& board, const CurrentLevel& level,
                            const std::vector<GridBlock*>& revealed, const GridBlock* changing = nullptr) {
        auto among = [](const std::vector<GridBlock*>& cells, const GridBlock* cell) {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        };
        for (const WordInfo& word : level.levelData->Words()) {
            for (GridBlock* cell : board.MakeGridCells(word)) {
                if (cell == changing) {
                    continue;
                }
                if (among(revealed, cell)) {
                    picture.ExpectRevealed(*cell);
                } else {
                    picture.ExpectBlank(*cell);
                }
            }
        }
    }

    std::unique_ptr<engine::Resources> resources;
};

TEST_F(BoardRenderTest, GridLevelMidPlay) {
    CurrentLevel* level = Shipped("LevelFiles_Grid/Meadow/Drift/level8", 98, 0xD9480F);
    if (!level) {
        GTEST_SKIP() << "shipped level not found";
    }
    const auto& words = level->levelData->Words();
    level->levelSaveData->foundWords = {words[0].Word, words[3].Word};
    (*level->levelSaveData->HintIndicesOf(words[5].Word))[0] = true;
    grid->SetupGrid(*level);
    h.Step();
    // A letter landing now: caught mid-reveal.
    GridBlock* landing = grid->GetWordCellByIndex(words[6], 1);
    ASSERT_NE(landing, nullptr);
    grid->ShowLetterAfterFly(*landing, GridBlock::State::Found, false, 0);
    const GamePicture picture = Shoot("board_grid_level98", 0.1f);

    std::vector<GridBlock*> revealed = grid->MakeGridCells(words[0]);
    for (GridBlock* cell : grid->MakeGridCells(words[3])) {
        revealed.push_back(cell);
    }
    revealed.push_back(grid->GetWordCellByIndex(words[5], 0));
    ExpectBoard(picture, *grid, *level, revealed, landing);
    // The landing letter shows at once, while its cell's colour is still fading in.
    EXPECT_GT(picture.Share(landing->text->GetGameObject(), GamePicture::White), 0.05f);
}

TEST_F(BoardRenderTest, FirstLevelFreshBoard) {
    CurrentLevel* level = Shipped("LevelFiles_Grid/Sunrise/First Steps/level1", 1, 0x3A7BD5);
    if (!level) {
        GTEST_SKIP() << "shipped level not found";
    }
    grid->SetupGrid(*level);
    h.Step();
    GridBlock* first = grid->GetWordCellByIndex(level->levelData->Words()[0], 0);
    grid->ShowLetterAfterFly(*first, GridBlock::State::Found, false, 0);
    const GamePicture picture = Shoot("board_grid_level1");
    ExpectBoard(picture, *grid, *level, {first});
    // The coins of a level not yet completed, gold on their blank cells.
    int coins = 0;
    for (const auto& row : grid->wordBoardCells) {
        for (GridBlock* cell : row) {
            if (cell && cell->HasCoin) {
                ++coins;
                const GamePicture::Rgb gold = picture.At(*cell->coinObj);
                EXPECT_TRUE(gold.r > 200 && gold.r - gold.b > 80)
                    << cell->Row << "," << cell->Col << ": " << gold;
            }
        }
    }
    EXPECT_GT(coins, 0);
}

TEST_F(BoardRenderTest, ListLevelMidPlay) {
    CurrentLevel* level = Shipped("LevelFiles_Grid/Forest/Pine/level4", 454, 0xC2255C);
    if (!level) {
        GTEST_SKIP() << "shipped level not found";
    }
    const auto& words = level->levelData->Words();
    level->levelSaveData->foundWords = {words[0].Word, words[4].Word, words[8].Word};
    (*level->levelSaveData->HintIndicesOf(words[2].Word))[0] = true;
    list->SetupGrid(*level);
    const GamePicture picture = Shoot("board_list_level454");
    std::vector<GridBlock*> revealed;
    for (size_t w : {0u, 4u, 8u}) {
        for (GridBlock* cell : list->MakeGridCells(words[w])) {
            revealed.push_back(cell);
        }
    }
    revealed.push_back(list->MakeGridCells(words[2])[0]);
    ExpectBoard(picture, *list, *level, revealed);
    // Too many words for the board area at full size: the list is shrunk until all of it is inside.
    EXPECT_LT(list->boardContainer->LocalScale().x, 1.0f);
    const auto area = boardArea->Transform().GetWorldCorners();
    for (const WordInfo& word : words) {
        for (GridBlock* cell : list->MakeGridCells(word)) {
            for (engine::Vector2 corner : cell->RectT().GetWorldCorners()) {
                EXPECT_GE(corner.x, area[0].x - 0.5f);
                EXPECT_LE(corner.x, area[2].x + 0.5f);
                EXPECT_GE(corner.y, area[0].y - 0.5f);
                EXPECT_LE(corner.y, area[2].y + 0.5f);
            }
        }
    }
}

}  // namespace
}  // namespace Ferlo
