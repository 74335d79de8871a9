#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/testing/Harness.h"
#include "game/Manager/GamePlayController.h"
#include "scene/GameScene.h"

namespace Ferlo {

// The whole game scene as the app builds it, with the shipped content, headless on a 1080 x 1920 display
// and a fresh data directory: a new player on the home screen.
class GameScreensFixture : public ::testing::Test {
  protected:
    GameScreensFixture();
    ~GameScreensFixture() override;

    // Builds the scene and runs its first frame.
    void Start();
    GamePlayController& Controller() const { return *GamePlayController::Instance(); }
    const scene::Screens& Parts() const { return game->ScreenParts(); }
    // Every level up to this one counts as completed.
    void CompleteLevelsUpTo(int levelNumber);
    // Before Start: the player has been through the first-play guides and has met extra words, so no guide
    // covers the game screen and no button waits to be introduced.
    void PassGuides();
    // Renders the scene as it stands into `name`.png beside the test.
    void Screenshot(const std::string& name);

    std::unique_ptr<engine::Harness> h;
    std::unique_ptr<scene::GameScene> game;
};

}  // namespace Ferlo
