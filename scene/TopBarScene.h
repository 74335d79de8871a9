#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace scene {

// The strip along the top of every screen: back and dictionary buttons on the left, the titles in the
// middle, the coin counter and the settings button on the right.
struct TopBar {
    engine::GameObject* root = nullptr;
    engine::Button* back = nullptr;
    engine::Button* note = nullptr;
    engine::Button* settings = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* packText = nullptr;
    engine::Text* chapterText = nullptr;
    engine::Text* coinsAmount = nullptr;
    // The counter's coin: where flying coins land.
    engine::RectTransform* coinIcon = nullptr;
};

// Built as the home screen shows it: only the coin counter and the settings button.
TopBar BuildTopBar(engine::GameObject& topBarLayer);

}  // namespace scene
