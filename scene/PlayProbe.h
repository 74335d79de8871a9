#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scene {

// What a player sees of the running game, as text and screen points: the letters on the wheel and where
// each one is, which screen shows, the level being played. Autoplay plays by it; the browser page answers
// its own test's questions with it.
class PlayProbe {
  public:
    // The centre of an object's rectangle in screen pixels (origin bottom left).
    static engine::Vector2 CentreOf(const engine::GameObject& object);
    // The object exists and is active with all its parents.
    static bool Showing(const engine::GameObject* object);
    // The letters on the wheel, one per letter box, in the boxes' order.
    static std::string WheelLetters();
    // The screen centre of a wheel letter, or nothing once the level's wheel is gone.
    static std::optional<engine::Vector2> LetterCentre(int index);
    static std::string CurrentScreen();
    // The game level number of the level being played; 0 before any.
    static int CurrentLevelNumber();
    // The target words of the level being played that are not on the board yet.
    static std::vector<std::string> UnfoundWords();
    // Whether the shuffle guide covers the wheel, and its one free button once that is in sight.
    static bool ShuffleGuideShowing();
    static engine::GameObject* ShuffleGuideButton();
    // The hint tutorial (over the wheel until its icon is tapped), and its icon once that has flown in.
    static engine::GameObject* HintTutorial();
    static engine::GameObject* HintTutorialIcon();
};

}  // namespace scene
