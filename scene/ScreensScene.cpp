#include "scene/ScreensScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Pool/ObjectPool.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/GameUIController.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScreen.h"
#include "scene/HomeScreenScene.h"
#include "scene/LevelCompleteScene.h"
#include "scene/PopupScene.h"
#include "scene/ScreensKit.h"
#include "scene/SelectionListScene.h"
#include "scene/TopBarScene.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using Kit = ScreensKit;

constexpr float BannerY = 835;  // from the bottom of the wheel area, just above the chosen-letters pill
constexpr float CoinSide = 90;
constexpr const char* RateUrl = "https://letterwheel.example/rate";
// Popups whose dialogs come with later parts of the game: their ids are known, their popups not yet.
constexpr const char* LaterPopupIds[] = {Ferlo::PopupIds::ExtraWords,  Ferlo::PopupIds::FoundWords,
                                         Ferlo::PopupIds::Dictionary,  Ferlo::PopupIds::DailyGift,
                                         Ferlo::PopupIds::UnlockTheme, Ferlo::PopupIds::RewardAdGranted,
                                         Ferlo::PopupIds::Settings};

Ferlo::TransitionInfo Fade(float seconds) {
    Ferlo::TransitionInfo transit;
    transit.animate = true;
    transit.animationType = Ferlo::TransitionInfo::Type::Fade;
    transit.animationDuration = seconds;
    transit.animationStyle = Ferlo::UIAnimation::Style::EaseOut;
    return transit;
}

Ferlo::TransitionInfo Swipe(float seconds) {
    Ferlo::TransitionInfo transit = Fade(seconds);
    transit.animationType = Ferlo::TransitionInfo::Type::Swipe;
    return transit;
}

// The lists slide sideways; the home and puzzle screens fade.
Ferlo::Screen& AddScreen(GameObject& object, const char* id, bool swipe) {
    auto& screen = object.AddComponent<Ferlo::Screen>();
    screen.screenId = id;
    screen.adjustForBannerAd = true;
    screen.showTransit = swipe ? Swipe(0.35f) : Fade(0.3f);
    screen.hideTransit = swipe ? Swipe(0.35f) : Fade(0.3f);
    return screen;
}

engine::PrefabPtr FlyingCoinPrefab() {
    return engine::MakePrefab("FlyingCoin", [](GameObject& root) {
        root.Transform().SetSizeDelta({CoinSide, CoinSide});
        Kit::Picture(root, root.GetScene().Service<engine::ShapeTextures>().Coin(int(CoinSide)),
                     Color::White());
    });
}

Ferlo::CoinManager& AddCoinManager(const ScreensLayers& layers, const TopBar& bar) {
    auto& coins = layers.managers->AddComponent<Ferlo::CoinManager>();
    coins.coinsAmount = bar.coinsAmount;
    coins.coinAnimatedToTarget = bar.coinIcon;
    coins.coinAnimationContent = &layers.coinLayer->Transform();
    coins.coinTemplate =
        &Ferlo::ObjectPool::CreateTemplate(layers.coinLayer->Transform(), FlyingCoinPrefab());
    coins.coinAnimationTime = 0.7f;
    coins.delayBetweenCoins = 0.12f;
    return coins;
}

Ferlo::GameUIController& AddGameUI(GameObject& owner, const HomeScreen& home, const SelectionList& packs,
                                   const SelectionList& levels, const TopBar& bar, const GameScreen& game,
                                   engine::Image* background) {
    auto& ui = owner.AddComponent<Ferlo::GameUIController>();
    ui.intelligencePointsText = home.points;
    ui.playBtn = &home.playButton->GetGameObject();
    ui.playBtnText = home.playText;
    ui.backgroundImg = background;
    engine::RectTransform& templates = owner.Transform();
    ui.packItemUI = &Ferlo::ObjectPool::CreateTemplate(templates, PackRowPrefab());
    ui.chapterUI = &Ferlo::ObjectPool::CreateTemplate(templates, ChapterRowPrefab());
    ui.levelPrev = &Ferlo::ObjectPool::CreateTemplate(templates, LevelTilePrefab());
    ui.packsListContainer = packs.content;
    ui.levelsListContainer = levels.content;
    ui.coinsSingleHintText = game.hints[GameScreen::Single].price;
    ui.coinsMultiHintText = game.hints[GameScreen::Multiple].price;
    ui.coinsTargetHintText = game.hints[GameScreen::Targeted].price;
    ui.hintChooseIconNormalColor = Kit::Ink;
    ui.hintChooseIconActiveColor = Kit::Action;
    ui.hintChooseIcon = game.targetHintIcon;
    ui.hintChooseOverlay = game.targetHintOverlay;
    ui.topBarBackBtn = &bar.back->GetGameObject();
    ui.topBarSettingBtn = &bar.settings->GetGameObject();
    ui.topBarNoteBtn = &bar.note->GetGameObject();
    ui.topBarPackageText = bar.packText;
    ui.topBarChapterText = bar.chapterText;
    ui.topBarLevelInfoText = bar.levelText;
    return ui;
}

Ferlo::PopsManager& AddPopups(const ScreensLayers& layers, Screens& built) {
    GameObject& popups = *layers.popups;
    built.levelComplete = &BuildLevelCompletePopup(popups);
    built.notEnoughCoins = &BuildNotEnoughCoinsPopup(popups);
    built.rateUs = &BuildRateUsPopup(popups, RateUrl);
    auto& pops = layers.managers->AddComponent<Ferlo::PopsManager>();
    pops.popInfos.push_back({Ferlo::PopupIds::LevelComplete, built.levelComplete});
    pops.popInfos.push_back({Ferlo::PopupIds::RateUs, built.rateUs});
    pops.popInfos.push_back({Ferlo::PopupIds::NotEnoughCoins, built.notEnoughCoins});
    for (const char* id : LaterPopupIds) {
        pops.popInfos.push_back({id, nullptr});
    }
    return pops;
}

template <class F>
void OnClick(engine::Button* button, F action) {
    if (button) {
        button->OnClick.AddListener(std::move(action));
    }
}

void BindButtons(Screens& built) {
    engine::Handle<Ferlo::GameUIController> ui(built.gameUI);
    engine::Handle<Ferlo::ScreensManager> screens(built.screensManager);
    engine::Handle<Ferlo::PopsManager> pops(built.popsManager);
    OnClick(built.playButton, [ui] {
        if (ui) {
            ui->OnMainScreenPlayBtnClicked();
        }
    });
    OnClick(built.levelsButton, [screens] {
        if (screens) {
            screens->ShowScreen(Ferlo::ScreenIds::Packs);
        }
    });
    OnClick(built.backButton, [screens] {
        if (screens) {
            screens->GoBack();
        }
    });
    OnClick(built.noteButton, [] {
        if (Ferlo::GamePlayController* controller = Ferlo::GamePlayController::Instance()) {
            controller->OnShowDictPopClicked();
        }
    });
    OnClick(built.settingsButton, [pops] {
        if (pops) {
            pops->ShowPop(Ferlo::PopupIds::Settings);
        }
    });
}

}  // namespace

Ferlo::InfoBanner& BuildInfoBanner(GameObject& wheelArea) {
    GameObject& banner = Kit::Placed(wheelArea, "InfoBanner", {0.5f, 0}, {0, BannerY}, {860, 92});
    Kit::Panel(banner, Kit::DarkBadge, 46);
    GameObject& text = Kit::Stretched(banner, "Text");
    text.Transform().SetOffsetMin({30, 0});
    text.Transform().SetOffsetMax({-30, 0});
    engine::Text& label = Kit::Label(text, "", 42, Color::White(), true);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextSizes(28, 42);
    auto& info = banner.AddComponent<Ferlo::InfoBanner>();
    info.info = &label;
    banner.SetActive(false);
    return info;
}

Screens BuildScreens(const ScreensLayers& layers, const GameScreen& game) {
    engine::Scene::LoadBatch batch(layers.screens->GetScene());
    Screens built;
    GameObject& screens = *layers.screens;
    HomeScreen home = BuildHomeScreen(screens);
    SelectionList packs = BuildPackScreen(screens);
    SelectionList levels = BuildLevelScreen(screens);
    built.home = &AddScreen(*home.root, Ferlo::ScreenIds::Home, false);
    built.packs = &AddScreen(*packs.root, Ferlo::ScreenIds::Packs, true);
    built.levels = &AddScreen(*levels.root, Ferlo::ScreenIds::Levels, true);
    built.game = &AddScreen(*game.root, Ferlo::ScreenIds::Game, false);
    built.playButton = home.playButton;
    built.levelsButton = home.levelsButton;

    TopBar bar = BuildTopBar(*layers.topBar);
    built.backButton = bar.back;
    built.noteButton = bar.note;
    built.settingsButton = bar.settings;

    built.coinManager = &AddCoinManager(layers, bar);
    built.popsManager = &AddPopups(layers, built);
    // The selection UI keeps its row pools inside the canvas, where the rows are shown.
    GameObject& selection = Kit::Stretched(*screens.Parent(), "SelectionUI");
    built.gameUI = &AddGameUI(selection, home, packs, levels, bar, game, layers.background);
    auto& manager = layers.managers->AddComponent<Ferlo::ScreensManager>();
    manager.homeID = Ferlo::ScreenIds::Home;
    manager.screensList = {built.home, built.packs, built.levels, built.game};
    built.screensManager = &manager;
    BindButtons(built);
    return built;
}

}  // namespace scene
