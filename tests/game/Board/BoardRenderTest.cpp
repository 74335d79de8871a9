#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BoardFixture.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/ui/Image.h"

namespace Ferlo {
namespace {

// Shipped levels drawn mid-play through the real renderer, written as PNGs (the board area and a margin) for
// a person to look at; the checks only make sure something of each kind was drawn where it should be.
class BoardRenderTest : public BoardFixture {
  protected:
    void SetUp() override {
        target = engine::SdlOffscreen::Create(1080, 1920);
        ASSERT_TRUE(target);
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

    engine::RgbaImage Shoot(const std::string& name, float afterSeconds = 1.0f) {
        h.StepSeconds(afterSeconds);
        target->Renderer().Draw(h.Render());
        engine::RgbaImage full = target->Renderer().ReadPixels();
        // Board area centre is 400 above the screen centre: rows 960 - 400 - 340 .. + 680.
        engine::RgbaImage crop;
        crop.width = 1040;
        crop.height = 680;
        const int left = 20;
        const int top = 960 - 400 - 340;
        for (int y = 0; y < crop.height; ++y) {
            const uint8_t* row = full.At(left, top + y);
            crop.pixels.insert(crop.pixels.end(), row, row + crop.width * 4);
        }
        engine::PngWriter::Write(std::filesystem::path(LW_RENDER_OUT_DIR) / (name + ".png"), crop);
        return full;
    }

    std::unique_ptr<engine::SdlOffscreen> target;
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
    engine::RgbaImage frame = Shoot("board_grid_level98", 0.1f);
    const engine::Vector2 found =
        engine::Harness::CenterOf(grid->MakeGridCells(words[0])[0]->GetGameObject());
    const uint8_t* p = frame.At(int(found.x), 1919 - int(found.y + grid->gridCellSize * 0.4f));
    EXPECT_GT(p[0], 150) << "a found cell is filled with the pack colour";
}

TEST_F(BoardRenderTest, FirstLevelFreshBoard) {
    CurrentLevel* level = Shipped("LevelFiles_Grid/Sunrise/First Steps/level1", 1, 0x3A7BD5);
    if (!level) {
        GTEST_SKIP() << "shipped level not found";
    }
    grid->SetupGrid(*level);
    h.Step();
    grid->ShowLetterAfterFly(*grid->GetWordCellByIndex(level->levelData->Words()[0], 0),
                             GridBlock::State::Found, false, 0);
    Shoot("board_grid_level1");
}

TEST_F(BoardRenderTest, ListLevelMidPlay) {
    CurrentLevel* level = Shipped("LevelFiles_Grid/Forest/Petal/level8", 398, 0xC2255C);
    if (!level) {
        GTEST_SKIP() << "shipped level not found";
    }
    const auto& words = level->levelData->Words();
    level->levelSaveData->foundWords = {words[0].Word, words[4].Word, words[8].Word};
    (*level->levelSaveData->HintIndicesOf(words[2].Word))[0] = true;
    list->SetupGrid(*level);
    Shoot("board_list_level398");
    EXPECT_LT(list->boardContainer->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace Ferlo
