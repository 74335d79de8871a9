#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

    // Before Start: the first-play guides count as done and extra words as met, as for a player who has
    // been through them; the game screen then shows everything from the first level on.
    void MarkGuidesDone();
    // Does what a first-play guide of the level asks, by pointer input: presses the shuffle guide's button,
    // or waits for a hint tutorial's icon, taps it and lets the tutorial finish. Nothing when there is none.
    void PassGuides();
    // Drags across the wheel letters of `word`, as the finger would.
    void Form(const std::string& word);
    // Forms every target word still hidden, a little apart; the level completes with the last one.
    void FormAllWords();
    // Steps frames until `done` holds, for at most `seconds`; whether it holds.
    bool StepUntil(const std::function<bool()>& done, float seconds);

    std::unique_ptr<engine::Harness> h;
    std::unique_ptr<scene::GameScene> game;
};

}  // namespace e2e
