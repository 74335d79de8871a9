#pragma once

#include <span>

#include "engine/core/GameObject.h"
#include "scene/PopupTable.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Ferlo {
class CoinManager;
class GameUIController;
class InfoBanner;
class LevelFinishPop;
class PopsManager;
class Screen;
class ScreensManager;
}  // namespace Ferlo

namespace scene {

class GameScreen;

// The layers of the game's canvas that the screens, the shared top bar, the popups and the coin flights
// are built into, bottom to top, and the object that carries the managers.
struct ScreensLayers {
    engine::GameObject* screens = nullptr;    // full screen; the puzzle screen is already built in it
    engine::GameObject* topBar = nullptr;     // above the screens
    engine::GameObject* popups = nullptr;     // above the top bar and the puzzle screen's overlay
    engine::GameObject* coinLayer = nullptr;  // above everything: coins fly here
    engine::GameObject* managers = nullptr;
    // The background picture (optional): the selection screens cross-fade it.
    engine::Image* background = nullptr;
};

// What BuildScreens made.
struct Screens {
    Ferlo::ScreensManager* screensManager = nullptr;
    Ferlo::PopsManager* popsManager = nullptr;
    Ferlo::GameUIController* gameUI = nullptr;
    Ferlo::CoinManager* coinManager = nullptr;
    Ferlo::Screen* home = nullptr;
    Ferlo::Screen* packs = nullptr;
    Ferlo::Screen* levels = nullptr;
    Ferlo::Screen* game = nullptr;
    Ferlo::Screen* themes = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* levelsButton = nullptr;
    engine::Button* themesButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* noteButton = nullptr;
    engine::Button* settingsButton = nullptr;
    Ferlo::LevelFinishPop* levelComplete = nullptr;
};

// The banner above the wheel ("Word Found", the guides' lines), built hidden into the puzzle screen's wheel
// area. Build it before the gameplay controller, which is configured with it.
Ferlo::InfoBanner& BuildInfoBanner(engine::GameObject& wheelArea);
// The same strip for notices that concern no screen in particular (a level that cannot be opened), built
// hidden into a layer above every screen.
Ferlo::InfoBanner& BuildNoticeBanner(engine::GameObject& overlay);

// Builds every screen of the screen table (the puzzle screen is already built), fills the top bar (back,
// dictionary, titles, coin counter, settings), every popup of the popup table and the coin layer, and adds
// the screen manager, the popup manager, the selection UI controller and the coin manager to `managers`. The
// controls that open a popup are wired here, and hidden while their popup does not exist. Call inside the
// scene's load batch, after the gameplay controller: the screens show the home screen with the controller's
// progress when they start.
Screens BuildScreens(const ScreensLayers& layers, const GameScreen& game,
                     std::span<const PopupRow> popupRows = PopupRows());

}  // namespace scene
