#include "scene/ScreensScene.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Pool/ObjectPool.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/GameUIController.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScreen.h"
#include "scene/Palette.h"
#include "scene/PopupTable.h"
#include "scene/SceneKit.h"
#include "scene/ScreenTable.h"
#include "scene/ThemeScene.h"
#include "scene/TopBarScene.h"
#include "scene/WheelAreaLayout.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using Kit = SceneKit;

// Below the middle of the screen: on the home screen, between the logo wheel and the play button.
// Above the middle of the screen: clear of the home screen's buttons in every window shape.
constexpr float NoticeY = 120;
// Used for both the coin's rectangle and the texture asked for, so that the two match.
constexpr float CoinSide = 90;
engine::PrefabPtr FlyingCoinPrefab() {
    return engine::MakePrefab("FlyingCoin", [](GameObject& root) {
        root.Transform().SetSizeDelta({CoinSide, CoinSide});
        Kit::Picture(root, root.GetScene().Service<engine::ShapeTextures>().Coin(int(CoinSide)),
                     Color::White());
    });
}

// Needs the finished top bar, whose coin text and icon are handed to the manager. The template and
// the animation content both belong to the coin layer, which lies above the screens and popups.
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

Ferlo::GameUIController& AddGameUI(GameObject& owner, const ScreenSite& site, const TopBar& bar,
                                   const GameScreen& game, engine::Image* background) {
    const HomeScreen& home = site.home;
    const SelectionList& packs = site.packs;
    const SelectionList& levels = site.levels;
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
    ui.hintChooseIconNormalColor = Palette::Ink;
    ui.hintChooseIconActiveColor = Kit::Action;
    ui.hintChooseIcon = game.targetHintIcon;
    if (game.targetHintIcon) {
        // Armed, the targeted hint's icon lights up in the theme's colour.
        engine::Handle<Ferlo::GameUIController> controller(&ui);
        FollowThemeColor(game.targetHintIcon->GetGameObject(), ThemeIds::Button,
                         [controller](engine::Color c) {
                             if (controller) {
                                 controller->hintChooseIconActiveColor = c;
                             }
                         });
    }
    ui.hintChooseOverlay = game.targetHintOverlay;
    ui.topBarBackBtn = &bar.back->GetGameObject();
    ui.topBarSettingBtn = &bar.settings->GetGameObject();
    ui.topBarNoteBtn = &bar.note->GetGameObject();
    ui.topBarPackageText = bar.packText;
    ui.topBarChapterText = bar.chapterText;
    ui.topBarLevelInfoText = bar.levelText;
    ui.topBarRows = TopBarRows();
    return ui;
}

// Adds a click action to a button and skips a null one, so callers can pass optional controls
// without a check of their own.
template <class F>
void OnClick(engine::Button* button, F action) {
    if (button) {
        button->OnClick.AddListener(std::move(action));
    }
}

// A control opens a popup only once the popup exists; until then it is hidden rather than a button that does
// nothing. Returns whether the control stays.
bool KeepIfPopupExists(engine::Button* button, const Ferlo::PopsManager& pops, const char* popupId) {
    // A missing button counts as one that does not stay, so the caller skips its binding as well.
    if (!button) {
        return false;
    }
    if (pops.GetPopById(popupId)) {
        return true;
    }
    button->GetGameObject().SetActive(false);
    return false;
}

// Attaches the click actions once the managers and popups exist. Navigation and settings come
// first because they do not need the gameplay controller; the buttons it handles follow after the
// check for it.
void BindButtons(Screens& built, const GameScreen& game, const Ferlo::PopsManager& pops) {
    using Ferlo::PopupIds;
    // The click actions outlive this function, so they carry handles and test them at the moment
    // of the click.
    engine::Handle<Ferlo::ScreensManager> screens(built.screensManager);
    engine::Handle<Ferlo::PopsManager> popups(built.popsManager);
    OnClick(built.playButton,
            engine::Bind(built.gameUI, &Ferlo::GameUIController::OnMainScreenPlayBtnClicked));
    OnClick(built.levelsButton, [screens] {
        if (screens) {
            screens->ShowScreen(Ferlo::ScreenIds::Packs);
        }
    });
    OnClick(built.themesButton, engine::Bind(built.gameUI, &Ferlo::GameUIController::OnThemeScreenClicked));
    OnClick(built.backButton, engine::Bind(screens, &Ferlo::ScreensManager::GoBack));
    if (KeepIfPopupExists(built.settingsButton, pops, PopupIds::Settings)) {
        OnClick(built.settingsButton, [popups] {
            if (popups) {
                popups->ShowPop(PopupIds::Settings);
            }
        });
    }
    // The game screen's word lists and dictionary are the controller's to open: it knows the level.
    Ferlo::GamePlayController* controller = Ferlo::GamePlayController::Instance();
    // The bindings above hold without a controller. The note, found-words and extra-word buttons
    // are left as they are in that case, neither bound nor hidden.
    if (!controller) {
        return;
    }
    using C = Ferlo::GamePlayController;
    // Fits controller methods that take no arguments and return nothing. Null buttons are dropped
    // by OnClick.
    auto bind = [controller](engine::Button* button, void (C::*handler)()) {
        OnClick(button, engine::Bind(controller, handler));
    };
    if (KeepIfPopupExists(built.noteButton, pops, PopupIds::Dictionary)) {
        bind(built.noteButton, &C::OnShowDictPopClicked);
    } else if (built.gameUI) {
        // The top bar would show it again on the game screen.
        built.gameUI->topBarNoteBtn = nullptr;
    }
    if (KeepIfPopupExists(game.foundWordsButton, pops, PopupIds::FoundWords)) {
        bind(game.foundWordsButton, &C::ShowFoundWords);
    }
    // The extra-word button also counts the extra words and catches their letters, so it stays in sight; it
    // only takes taps once its list exists.
    if (engine::Button* extra = game.wheel.extraWordButton) {
        if (pops.GetPopById(PopupIds::ExtraWords)) {
            bind(extra, &C::ShowExtraWordsPop);
        } else {
            extra->SetEnabled(false);
        }
    }
}

}  // namespace

namespace {

// A dark strip with one bold line, built hidden.
Ferlo::InfoBanner& BuildBanner(GameObject& parent, const char* name, engine::Vector2 anchor,
                               engine::Vector2 position) {
    GameObject& banner = Kit::Placed(parent, name, anchor, position, {860, 92});
    // The radius of 46 is half the strip's height of 92, which rounds its ends completely.
    Kit::Panel(banner, Kit::DarkBadge, 46);
    GameObject& text = Kit::Stretched(banner, "Text");
    // The insets leave 860 - 30 - 30 = 800 units of width for the line.
    text.Transform().SetOffsetMin({30, 0});
    text.Transform().SetOffsetMax({-30, 0});
    engine::Text& label = Kit::Label(text, "", 42, Color::White(), true);
    // One line, as small as it takes: the guides' longer lines would otherwise wrap out of the strip.
    label.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    label.SetResizeTextForBestFit(true);
    // The upper limit equals the label's own size, so fitting can shrink a long line but never
    // enlarges a short one.
    label.SetResizeTextSizes(28, 42);
    auto& info = banner.AddComponent<Ferlo::InfoBanner>();
    info.info = &label;
    banner.SetActive(false);
    return info;
}

}  // namespace

Ferlo::InfoBanner& BuildInfoBanner(GameObject& wheelArea) {
    // Anchored at the middle of the wheel area's lower edge, so InfoBannerY counts from that edge
    // to the strip's centre.
    return BuildBanner(wheelArea, "InfoBanner", {0.5f, 0}, {0, WheelAreaLayout::InfoBannerY});
}

Ferlo::InfoBanner& BuildNoticeBanner(GameObject& overlay) {
    return BuildBanner(overlay, "NoticeBanner", {0.5f, 0.5f}, {0, NoticeY});
}

// The order of the steps matters: building the rows fills the site, the coin manager and the
// selection UI need the top bar, and the buttons can be bound only after the managers and popups
// are there.
Screens BuildScreens(const ScreensLayers& layers, const GameScreen& game,
                     std::span<const PopupRow> popupRows) {
    // Lives until the function returns, so everything below is built within one load batch.
    engine::Scene::LoadBatch batch(layers.screens->GetScene());
    Screens built;
    ScreenSite site;
    site.screens = layers.screens;
    site.game = &game;
    const std::vector<Ferlo::Screen*> screens = BuildScreenRows(site);
    // These positions follow the rows of the screen table, which must hold at least these five in
    // this order. A row inserted among them would give the later pointers the wrong screens.
    built.home = screens[0];
    built.packs = screens[1];
    built.levels = screens[2];
    built.game = screens[3];
    built.themes = screens[4];
    // The home builder left these buttons in the site while the rows were being built, so they can
    // be read only from here on.
    built.playButton = site.home.playButton;
    built.levelsButton = site.home.levelsButton;
    built.themesButton = site.home.themesButton;

    TopBar bar = BuildTopBar(*layers.topBar);
    if (Ferlo::LettersCircle* wheel = game.wheel.wheel) {
        // The wheel fades the bar in at the start of levels that teach nothing.
        bar.root->AddComponent<engine::CanvasGroup>();
        wheel->topBar = bar.root;
    }
    built.backButton = bar.back;
    built.noteButton = bar.note;
    built.settingsButton = bar.settings;

    built.coinManager = &AddCoinManager(layers, bar);
    built.popsManager = &BuildPopups(*layers.popups, *layers.managers, popupRows);
    // Null when no such popup was built or when it is of another class, so users of
    // `levelComplete` have to check it.
    built.levelComplete =
        dynamic_cast<Ferlo::LevelFinishPop*>(built.popsManager->GetPopById(Ferlo::PopupIds::LevelComplete));
    // The selection UI keeps its row pools inside the canvas, where the rows are shown.
    GameObject& selection = Kit::Stretched(*layers.screens->Parent(), "SelectionUI");
    // The site is a local of this function, so the controller takes copies of the pointers in it
    // and keeps no reference to the site.
    built.gameUI = &AddGameUI(selection, site, bar, game, layers.background);
    auto& manager = layers.managers->AddComponent<Ferlo::ScreensManager>();
    manager.homeID = Ferlo::ScreenIds::Home;
    for (Ferlo::Screen* screen : screens) {
        // The list keeps the order of the table, while the home screen is named by its id and not
        // by its position.
        manager.screensList.emplace_back(screen);
    }
    built.screensManager = &manager;
    // Comes after the fields of `built` are set, because it reads the managers, the controller and
    // the buttons from there; a field still null would leave its button without a working action.
    BindButtons(built, game, *built.popsManager);
    return built;
}

}  // namespace scene
