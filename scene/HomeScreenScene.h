#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace scene {

// The home screen's parts that the selection UI drives.
struct HomeScreen {
    engine::GameObject* root = nullptr;
    engine::Button* playButton = nullptr;
    engine::Text* playText = nullptr;
    engine::Button* levelsButton = nullptr;
    engine::Button* themesButton = nullptr;
    engine::Text* points = nullptr;
};

// The game's title over a wheel of letters, the player's points, the play button and the ways to the pack
// list and to the themes, in a full-screen object under `screens`.
HomeScreen BuildHomeScreen(engine::GameObject& screens);

}  // namespace scene
