#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/CountObjects.h"
#include "engine/testing/Harness.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/WordBoardList.h"
#include "game/Utils/LoadedScene.h"
#include "scene/BoardScene.h"

namespace Ferlo {

// A placed word for a level built in memory.
struct PlacedWord {
    std::string word;
    bool vertical = false;
    int row = 0;
    int col = 0;
    std::vector<int> coins = {};
};

// The game's two boards, built by the game's own scene function inside a board area of the game screen's
// size, initiated, on a 1080 x 1920 display. The gameplay controller is present but never woken: the boards
// only read its progress number, and its start-up would load the whole catalogue.
class BoardFixture : public ::testing::Test {
  protected:
    static constexpr float AreaWidth = 1000;
    static constexpr float AreaHeight = 640;

    BoardFixture();

    // A level and its progress, owned by the fixture (a CurrentLevel only points at them).
    CurrentLevel& GridLevel(int rows, int cols, const std::vector<PlacedWord>& words, int levelNumber = 1);
    CurrentLevel& ListLevel(const std::vector<std::string>& words, const std::vector<bool>& coinWords = {},
                            int levelNumber = 1);

    const WordInfo& Word(const CurrentLevel& level, const std::string& text) const;
    int CountObjects() { return engine::CountObjects(h.GetScene()); }
    void SetLastCompletedLevel(int number) {
        grid->lastCompletedLevelNumber = [number] { return number; };
    }

    engine::Harness h;
    LoadedScene::Scope sceneScope{h.GetScene()};
    engine::GameObject* boardArea = nullptr;
    GamePlayController* controller = nullptr;
    Grid* grid = nullptr;
    WordBoardList* list = nullptr;
    PackData pack;

    // Takes the level and makes it a CurrentLevel of the fixture's pack with fresh progress.
    CurrentLevel& Keep(LevelInfo level, int levelNumber);

  private:
    std::vector<std::unique_ptr<LevelInfo>> levels;
    std::vector<std::unique_ptr<CurrentLevel>> currentLevels;
};

}  // namespace Ferlo
