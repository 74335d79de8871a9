#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/Manager/GamePlayController.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/LevelPrev.h"
#include "scene/GameScene.h"
#include "tests/support/GamePicture.h"

namespace Ferlo {

// The whole game scene as the app builds it, with the shipped content, headless on a 1080 x 1920 display
// and a fresh data directory: a new player on the home screen.
class GameScreensFixture : public ::testing::Test {
  protected:
    GameScreensFixture();
    ~GameScreensFixture() override;

    // Builds the scene and runs its first frame; the content is the shipped one unless another is given.
    void Start(const std::filesystem::path& contentDir = {});
    void Start(const scene::GameSceneSettings& settings);
    // The shipped content directory.
    static std::filesystem::path ShippedContent();
    // Runs frames until the valid-word list has loaded (words that are not targets count from then on).
    void WaitForWordList();
    GamePlayController& Controller() const { return *GamePlayController::Instance(); }
    const scene::Screens& Parts() const { return game->ScreenParts(); }
    // Every level up to this one counts as completed.
    void CompleteLevelsUpTo(int levelNumber);
    // Before Start: the player has been through the first-play guides and has met extra words, so no guide
    // covers the game screen and no button waits to be introduced.
    void PassGuides();
    // Drags across the wheel letters of `word`, as a finger would.
    void Form(const std::string& word);
    // Forms the level's target words still hidden, leaving the last `left` of them.
    void FormWords(size_t left = 0);
    // The pack list's chapter rows and the level list's tiles in use, in list order.
    std::vector<ChapterUI*> ChapterRows() const;
    std::vector<LevelPrev*> LevelTiles() const;
    // The scene as it stands, drawn as the player sees it; also kept as `name`.png beside the test for a
    // person to look at.
    testsupport::GamePicture Screenshot(const std::string& name);

    std::unique_ptr<engine::Harness> h;
    std::unique_ptr<scene::GameScene> game;
};

}  // namespace Ferlo
