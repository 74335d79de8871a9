#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/testing/Harness.h"
#include "scene/GameScene.h"
#include "tests/support/GamePicture.h"

namespace e2e {

// The real game scene in a headless harness, as the app builds it, with the shipped content.
class GameSceneFixture : public ::testing::Test {
  protected:
    GameSceneFixture();
    ~GameSceneFixture() override;

    static std::filesystem::path ContentDir();
    // Builds the scene (data directory: the harness's own, unless `dataDir` is given) and runs its first
    // frame.
    void Start(const std::filesystem::path& dataDir = {});
    // Ends the scene in order, as quitting the app does (the save file is written).
    void Quit();
    // The scene as it stands, drawn as the player sees it; also kept as `name`.png under the test's output
    // directory for a person to look at.
    testsupport::GamePicture Screenshot(const std::string& name);

    std::unique_ptr<engine::Harness> h;
    std::unique_ptr<scene::GameScene> game;
};

}  // namespace e2e
