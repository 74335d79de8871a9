#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "GameSceneFixture.h"
#include "engine/testing/TempDirectory.h"

namespace Ferlo {
class GamePlayController;
class LettersCircle;
class Popup;
}  // namespace Ferlo

namespace engine {
class Button;
}

namespace e2e {

// A player with some progress behind them (written as the save file the game would have left), who has
// been through the first-play guides, driven through pointer input and keys only.
class PlayerFlowFixture : public GameSceneFixture {
  protected:
    PlayerFlowFixture();

    // Writes a save holding `lastCompleted` levels done, `levels` (the game section's "levels" list, as
    // JSON text) and `coins`, then starts the game on it.
    void StartWithProgress(int lastCompleted, const std::string& levels = "[]", int coins = 500);
    // The object named `name` under `root`, or null.
    static engine::GameObject* Descendant(engine::GameObject& root, std::string_view name);
    // Steps frames until the valid-word list, loaded by a worker thread in real time, is in.
    void WaitForWordList();
    // The save file as it stands on disk: what a game killed now would leave.
    std::string SaveOnDisk() const;

    Ferlo::GamePlayController& Controller();
    Ferlo::LettersCircle& Wheel();
    std::string Screen();
    Ferlo::Popup& Pop(const char* id);
    std::string ButtonText(const engine::Button& button);
    void TapAndSettle(const engine::GameObject& object);
    // The home screen's play button, then the game screen settled.
    void Play();
    // Taps the wheel's letter showing `letter` (the first not yet selected, when several do).
    void TapLetter(char letter);

    engine::TempDirectory home;
    std::filesystem::path data;
};

}  // namespace e2e
