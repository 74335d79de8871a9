#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "scene/BoardScene.h"
#include "scene/WheelScene.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace scene {

// One of the three hint buttons beside the wheel, with its price.
struct HintButton {
    engine::Button* button = nullptr;
    engine::Text* price = nullptr;
};

// The puzzle screen, laid out in reference units (1080 wide, 1920 tall at the reference size), top to bottom:
// the shared top bar covers the top TopBarHeight units; the board area fills what is left between it and the
// wheel area; the wheel area (WheelAreaHeight tall, along the bottom) holds the chosen-letters pill, the
// wheel, and two columns of round buttons beside it: shuffle, found words and extra words on the left, the
// single, targeted and multiple hints on the right. In a window wider than tall the board and the wheel area
// stand side by side instead (GameScreenLayout).
class GameScreen {
  public:
    static constexpr float TopBarHeight = 170;
    static constexpr float WheelAreaHeight = 840;
    // The free-coins video button, from the bottom centre of the wheel area: right of the pill, above the
    // hint column.
    static constexpr engine::Vector2 RewardButtonPosition{430, 700};
    // Hint order of the controller's hint buttons: single, targeted, multiple.
    enum HintKind { Single = 0, Targeted = 1, Multiple = 2 };

    engine::GameObject* root = nullptr;
    engine::GameObject* boardArea = nullptr;
    engine::GameObject* wheelArea = nullptr;
    // Above the board and the wheel: hint markers and letter flights travel here.
    engine::GameObject* effects = nullptr;
    // In the effects layer, always over the wheel area: effects that centre on the wheel.
    engine::GameObject* wheelEffects = nullptr;
    Boards boards;
    Wheel wheel;
    std::array<HintButton, 3> hints;
    engine::Button* foundWordsButton = nullptr;
    // The targeted hint's icon, tinted while the hint waits for a cell, and the note shown meanwhile.
    engine::Image* targetHintIcon = nullptr;
    engine::GameObject* targetHintOverlay = nullptr;
    // Over the pill on a finished board: plays the player's next level.
    engine::Button* finishedBoardNextButton = nullptr;

    // Fills `screen` (a full-screen object) with the puzzle screen; the wheel's explanation panel goes under
    // `overlay`, drawn above every screen.
    static GameScreen Build(engine::GameObject& screen, engine::GameObject& overlay);
};

}  // namespace scene
