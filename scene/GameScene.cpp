#include "scene/GameScene.h"

#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "game/Effect/Fps.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Save/SaveDataManager.h"
#include "game/UI/AdjustRectForSafeArea.h"
#include "game/UI/GameBg.h"
#include "game/UI/KeyboardControl.h"
#include "game/UI/RewardButton.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/AccessibilitySettings.h"
#include "scene/AdsScene.h"
#include "scene/DailyGiftScene.h"
#include "scene/GameplayScene.h"
#include "scene/LevelCompleteScene.h"
#include "scene/SafeAreaWatcher.h"
#include "scene/SoundScene.h"
#include "scene/StorageNotice.h"
#include "scene/ThemeScene.h"

namespace scene {

namespace {

using engine::GameObject;

// The level-complete popup's play-next button, below the popup's object.
constexpr const char* PlayNextButtonPath = "Panel/PlayNextButton";

GameObject& Layer(GameObject& canvas, const char* name) {
    GameObject& layer = canvas.GetScene().CreateObject(name, &canvas);
    layer.Transform().Stretch();
    return layer;
}

}  // namespace

GameScene::GameScene(engine::Scene& scene, const GameSceneSettings& settings) : scene(scene), scope(scene) {
    scene.SetService(std::make_unique<engine::Resources>(settings.contentDir, settings.contentFallback));
    engine::Scene::LoadBatch batch(scene);
    BuildLayers();
    GameObject& gameScreen = Layer(*screens, "GameScreen");
    game = GameScreen::Build(gameScreen, *overlay);
    BuildManagers(settings.popups);
}

// Components wake and start in the order they are added, so this order is the game's start-up order: the
// save store first (everyone asks it for their section), the managers the controller calls while it starts,
// the controller, the screens (they show the home screen with the controller's progress), the daily gift
// (offered over the home screen), and the ads last.
void GameScene::BuildManagers(std::span<const PopupRow> popupRows) {
    scene.CreateObject("SaveDataManager", managers).AddComponent<Ferlo::SaveDataManager>();
    managers->AddComponent<Ferlo::Fps>();
    // Before the themes: their animated backgrounds ask whether the player wants them.
    managers->AddComponent<Ferlo::AccessibilitySettings>();
    managers->AddComponent<Ferlo::KeyboardControl>();
    BuildThemes(*managers);
    BuildSounds(*managers);
    Ferlo::InfoBanner& banner = BuildInfoBanner(*game.wheelArea);
    Ferlo::InfoBanner& notices = BuildNoticeBanner(*overlay);
    managers->AddComponent<StorageNotice>().banner = &notices;
    Ferlo::GamePlayController& controller = BuildGamePlayController(*managers, game, &banner);
    controller.noticeBanner = &notices;
    screensParts =
        BuildScreens({screens, topBar, popups, coinLayer, managers, backgroundImage}, game, popupRows);
    BuildDailyGift(*managers);
    screensParts.screensManager->gameBG = gameBg;
    if (Ferlo::LevelFinishPop* complete = screensParts.levelComplete) {
        if (engine::GameObject* background = complete->GetGameObject().Find(CompleteBackgroundName)) {
            screensParts.screensManager->completeBG = background->GetComponent<Ferlo::GameBg>();
        }
    }
    screensParts.screensManager->noticeBanner = &notices;
    Ferlo::RewardButton& rewardButton = BuildRewardButton(*game.wheelArea);
    rewardButton.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    rewardButton.Transform().SetAnchoredPosition(GameScreen::RewardButtonPosition);
    controller.playOnlyControls.emplace_back(&rewardButton.GetGameObject());
    BuildAds(*managers, &rewardButton);
    FitAroundSafeArea();
}

void GameScene::BuildLayers() {
    canvas = &scene.CreateObject("Canvas");
    // Scaled by the tighter side: whatever the window's shape, the reference screen fits inside it, and the
    // screens use the extra room (the game screen lies down in a wide window).
    canvas->AddComponent<engine::Canvas>().SetScaleMode(engine::Canvas::ScaleMode::ShrinkToFit);
    background = &Layer(*canvas, "Background");
    backgroundImage = &background->AddComponent<engine::Image>();
    backgroundImage->SetRaycastTarget(false);
    // The gradient fills the whole screen; the theme's animated background moves over it clear of the notch
    // and the banner, in a layer of its own so that the gradient's cross-fade copy never covers it.
    gameBg = &Layer(*canvas, "GameBg").AddComponent<Ferlo::GameBg>();
    FollowThemeBackground(*backgroundImage, gameBg->GetGameObject());
    screens = &Layer(*canvas, "Screens");
    topBar = &Layer(*canvas, "TopBar");
    overlay = &Layer(*canvas, "Overlay");
    popups = &Layer(*canvas, "Popups");
    coinLayer = &Layer(*canvas, "CoinLayer");
    managers = &scene.CreateObject("Managers");
}

// The screens keep clear of the notch and of the banner ad (their rows say so); the top bar only of the notch
// (the banner is at the bottom).
void GameScene::FitAroundSafeArea() {
    auto& watcher = managers->AddComponent<SafeAreaWatcher>();
    watcher.others.emplace_back(&topBar->AddComponent<Ferlo::AdjustRectForSafeArea>());
}

engine::GameObject* GameScene::PlayNextButton() const {
    return screensParts.levelComplete ? screensParts.levelComplete->GetGameObject().Find(PlayNextButtonPath)
                                      : nullptr;
}

Autoplay& GameScene::AddAutoplay(int levels) {
    auto& autoplay = managers->AddComponent<Autoplay>();
    autoplay.levelsToPlay = levels;
    autoplay.playNextButton = PlayNextButton();
    return autoplay;
}

std::unique_ptr<GameScene> BuildGameScene(engine::Scene& scene, const GameSceneSettings& settings) {
    return std::make_unique<GameScene>(scene, settings);
}

}  // namespace scene
