#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "game/Utils/LoadedScene.h"
#include "scene/Autoplay.h"
#include "scene/GameScreen.h"
#include "scene/PopupTable.h"
#include "scene/ScreensScene.h"

namespace engine {
class Image;
}

namespace Ferlo {
class GameBg;
}

namespace scene {

struct GameSceneSettings {
    // Level files, the catalogue and the word list.
    std::filesystem::path contentDir;
    // The popups the game has (tests leave some out to see the controls that would open them go).
    std::span<const PopupRow> popups = PopupRows();
    // Where level files and definitions come from when they are not in contentDir (a page's server).
    std::shared_ptr<engine::ResourceFallback> contentFallback = nullptr;
};

// The whole game as one scene: a canvas at the 1080 x 1920 reference holding, bottom to top, the background,
// the theme's animated background (GameBg), the screens (home, packs, levels, the puzzle), the shared top
// bar, the overlays of the puzzle screen, the popups and the coin layer; and the managers, created in the
// start-up order of the game. Keep the object as long as the scene runs: the game's singletons look up the
// scene through it.
class GameScene {
  public:
    GameScene(engine::Scene& scene, const GameSceneSettings& settings);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    engine::Scene& GetScene() const { return scene; }
    engine::GameObject& Canvas() const { return *canvas; }
    const GameScreen& Game() const { return game; }
    const Screens& ScreenParts() const { return screensParts; }
    // The level-complete popup's "play next" button.
    engine::GameObject* PlayNextButton() const;

    // Puts an autoplayer on the scene that plays `levels` levels from the saved progress.
    Autoplay& AddAutoplay(int levels);

  private:
    void BuildLayers();
    void BuildManagers(std::span<const PopupRow> popupRows);
    void FitAroundSafeArea();

    engine::Scene& scene;
    Ferlo::LoadedScene::Scope scope;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* background = nullptr;
    engine::Image* backgroundImage = nullptr;
    // Where the theme's animated background goes, clear of the notch and the banner.
    Ferlo::GameBg* gameBg = nullptr;
    engine::GameObject* screens = nullptr;
    engine::GameObject* topBar = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* popups = nullptr;
    engine::GameObject* coinLayer = nullptr;
    engine::GameObject* managers = nullptr;
    GameScreen game;
    Screens screensParts;
};

// Builds the game into an empty scene whose display and data directory are set.
std::unique_ptr<GameScene> BuildGameScene(engine::Scene& scene, const GameSceneSettings& settings);

}  // namespace scene
