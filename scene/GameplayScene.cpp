/*
 * Creates the gameplay controller and connects it to a puzzle screen that has already been built.
 * The controller first receives its tuning values and the pack list, then pointers to the board,
 * the wheel and the banner. Next come the particle effects and hint markers it drives, placed in
 * the screen's effect layers, and finally the button clicks that start its actions. The two effect
 * layers must exist beforehand, as they are dereferenced unchecked; the wheel and the buttons may
 * be null and are then left out.
 */
#include "scene/GameplayScene.h"

#include <memory>

#include "engine/core/Bind.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "game/Entity/CatalogueFile.h"
#include "game/Manager/ExtraWordBtn.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/Manager/WordBoardList.h"
#include "scene/GameScreen.h"
#include "scene/SceneKit.h"
#include "scene/WheelAreaLayout.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

// In plain reference units, since the markers are not inside a scaled effect holder. The trail and
// the star are fractions of it: about 38 and 60 units.
constexpr float MarkerSide = 96;
constexpr Color MarkerGlow{1, 0.86f, 0.36f, 0.85f};
constexpr Color Gold{1, 0.84f, 0.31f, 1};
// The streak effects run in units a hundredth of the screen's, so their speeds read as the game's tuning
// (a slow drift of 0.25 to 0.55, a lively burst of 1.3 to 2.75) rather than as pixels.
constexpr float EffectUnit = 100;
// Where the chosen-letters pill stands in the wheel area (the wheel builder's layout).
constexpr float PillY = WheelAreaLayout::PillY;
constexpr float WheelCentreY = WheelAreaLayout::WheelCentreY;
constexpr float WheelDiameter = WheelAreaLayout::WheelDiameter;

// The glow sits on the root itself, and the star is created after the trail so that it draws over
// the sparks.
void BuildMarker(GameObject& root) {
    root.Transform().SetSizeDelta({MarkerSide, MarkerSide});
    Kit::Picture(root, Kit::Shapes(root).Glow(int(MarkerSide)), MarkerGlow);

    GameObject& trail = Kit::Child(root, "Trail");
    auto& sparks = trail.AddComponent<engine::ParticleSystem>();
    // Room to spare: 60 sparks a second living 0.4 seconds keep about 24 alive at once.
    sparks.maxParticles = 40;
    sparks.duration = 1;
    sparks.looping = true;
    sparks.startLifetime = 0.4f;
    sparks.startSpeed = {20, 60};
    sparks.startSize = 14;
    sparks.startColor = engine::Gradient::Between(Color::White(), Gold);
    sparks.rateOverTime = 60;
    sparks.shape.scale = {MarkerSide * 0.4f, MarkerSide * 0.4f, 1};
    // No colour keys, only opacity ones, each written as value then time: a spark keeps its start
    // colour and fades from opaque to clear over its life.
    sparks.colorOverLifetime = engine::Gradient({}, {{1, 0}, {0, 1}});
    sparks.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
    trail.AddComponent<engine::ParticleRenderer>().SetTexture(Kit::Shapes(root).Disc(24));

    GameObject& star = Kit::Child(root, "Star");
    star.Transform().SetSizeDelta({MarkerSide * 0.62f, MarkerSide * 0.62f});
    Kit::Picture(star, Kit::Shapes(root).Star(int(MarkerSide * 0.62f)), Color::White());
}

// Both effects are centred on `position` from the bottom centre of the wheel area (their parent follows it in
// the effects layer), inside a holder scaled to effect units.
GameObject& EffectHolder(GameObject& wheelEffects, const char* name, Vector2 position) {
    GameObject& holder = Kit::Child(wheelEffects, name);
    engine::RectTransform& t = holder.Transform();
    t.SetAnchors({0.5f, 0}, {0.5f, 0});
    // The position is in the parent's units and is not multiplied by the holder's own scale, which
    // only affects what is inside. The parent is itself scaled with the wheel area, so a size of
    // 1.1 in here covers 110 reference units at full wheel size and 77 when the wheel shrinks to
    // 0.7.
    t.SetAnchoredPosition(position);
    t.SetLocalScale({EffectUnit, EffectUnit, 1});
    return holder;
}

// While the streak runs, a few soft lights drift around the wheel: one more for every word in a row.
engine::ParticleSystem& BuildStreakEffect(GameObject& effects) {
    GameObject& holder = EffectHolder(effects, "StreakEffect", {0, WheelCentreY});
    auto& lights = holder.AddComponent<engine::ParticleSystem>();
    // This cap, not the rate, decides how many lights show: 3 a second living 2.4 seconds would
    // otherwise keep about 7 alive.
    lights.maxParticles = 4;
    lights.duration = 2;
    lights.looping = true;
    lights.startLifetime = 2.4f;
    lights.startSpeed = {0.15f, 0.4f};
    lights.startSize = 1.1f;
    lights.startColor = engine::Gradient::Between(Color{1, 0.95f, 0.8f, 0.8f}, Color{1, 0.84f, 0.4f, 0.8f});
    lights.rateOverTime = 3;
    // The diameter is in reference units, so it is divided by the scale the holder multiplies back
    // in.
    lights.shape.scale = {WheelDiameter / EffectUnit, WheelDiameter / EffectUnit, 1};
    lights.colorOverLifetime = engine::Gradient({}, {{0, 0}, {1, 0.3f}, {1, 0.7f}, {0, 1}});
    holder.AddComponent<engine::ParticleRenderer>().SetTexture(Kit::Shapes(holder).Glow(64));
    // The effect loops, so it is switched by its object: nothing shows until the holder is
    // activated. The word burst below stays active instead and waits to be played.
    holder.SetActive(false);
    return lights;
}

// With each found word a burst of golden dots floats up from the chosen letters.
engine::ParticleSystem& BuildFloatDots(GameObject& effects) {
    GameObject& holder = EffectHolder(effects, "FloatDots", {0, PillY});
    auto& dots = holder.AddComponent<engine::ParticleSystem>();
    // The burst asks for 60 dots, more than this allows, so the cap sets how many appear: 6 as
    // built here.
    dots.maxParticles = 6;
    dots.duration = 0.3f;
    dots.looping = false;
    dots.playOnAwake = false;
    dots.startLifetime = 1.1f;
    dots.startSpeed = {0.25f, 0.55f};
    dots.startSize = 0.16f;
    dots.startColor = engine::Gradient::Between(Color::White(), Gold);
    // Upward, so the dots speed up as they rise: over a life of 1.1 seconds it adds about 0.36
    // units, or 36 reference units.
    dots.gravity = {0, 0.6f};
    dots.rateOverTime = 0;
    dots.bursts = {{0, 60}};
    // Dots start anywhere in a strip 500 by 100 reference units centred on the pill.
    dots.shape.scale = {5, 1, 1};
    dots.colorOverLifetime = engine::Gradient({}, {{1, 0}, {1, 0.6f}, {0, 1}});
    dots.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.4f);
    holder.AddComponent<engine::ParticleRenderer>().SetTexture(Kit::Shapes(holder).Disc(24));
    return dots;
}

// The game screen's buttons that start the controller's actions; a button the screen lacks is skipped.
void BindClick(engine::Button* button, Ferlo::GamePlayController& controller,
               void (Ferlo::GamePlayController::*action)()) {
    if (button) {
        button->OnClick.AddListener(engine::Bind(controller, action));
    }
}

void Configure(Ferlo::GamePlayController& controller) {
    controller.coinsToInit = GameplayValues::CoinsToInit;
    controller.coinCostOfHint = GameplayValues::CoinCostOfHint;
    controller.coinCostOfTargetHint = GameplayValues::CoinCostOfTargetHint;
    controller.coinCostOfMultiHint = GameplayValues::CoinCostOfMultiHint;
    controller.numToShowOfMultiHint = GameplayValues::NumToShowOfMultiHint;
    controller.numLevelsTillShowAd = GameplayValues::NumLevelsTillShowAd;
    controller.saveFileName = GameplayValues::SaveFileName;
    // GameScene registers this service before it builds anything. In a scene without it the pack
    // list is left as the controller came.
    if (const auto* resources = controller.GetScene().FindService<engine::Resources>()) {
        controller.packInfos = Ferlo::CatalogueFile::Load(*resources).packs;
    }
}

}  // namespace

engine::PrefabPtr HintMarkerPrefab() {
    return engine::MakePrefab("HintMarker", BuildMarker);
}

// `banner` is only passed on, to the controller and the wheel. The caller completes the controller
// afterwards: GameScene sets its notice banner and appends the reward button to its play-only
// controls.
Ferlo::GamePlayController& BuildGamePlayController(GameObject& managers, const GameScreen& screen,
                                                   Ferlo::InfoBanner* banner) {
    engine::Scene& scene = managers.GetScene();
    GameObject& object = scene.CreateObject("GamePlayController", &managers);
    auto& controller = object.AddComponent<Ferlo::GamePlayController>();
    Configure(controller);
    controller.wordBoardGrid = screen.boards.grid;
    controller.wordBoardList = screen.boards.list;
    controller.lettersWheel = screen.wheel.wheel;
    controller.choosedLetters = screen.wheel.choosedLetters;
    controller.extraFoundWords = screen.wheel.extraWordBtn;
    controller.infoBanner = banner;

    // The markers go in the full-screen layer because they travel over both board and wheel; the
    // two streak effects go in the one that keeps to the wheel area's place and scale.
    GameObject& effects = *screen.effects;
    controller.lianXuFindingPartical = &BuildStreakEffect(*screen.wheelEffects);
    controller.floatDotPartical = &BuildFloatDots(*screen.wheelEffects);
    // Must follow the two effects above, since the list copies the pointers just stored.
    if (Ferlo::LettersCircle* wheel = screen.wheel.wheel) {
        // The wheel colours them from the theme along with its own effects.
        wheel->streakEffects = {controller.lianXuFindingPartical, controller.floatDotPartical};
        // Its guides speak through the same banner.
        wheel->infoBanner = banner;
    }
    const engine::PrefabPtr marker = HintMarkerPrefab();
    // One marker for each letter a multiple hint may show, made up front and hidden. The count is
    // the same constant Configure gives the controller, so the two stay in step.
    for (int i = 0; i < GameplayValues::NumToShowOfMultiHint; ++i) {
        GameObject& instance = scene.Instantiate(marker, &effects);
        instance.SetActive(false);
        controller.hintParticals.emplace_back(&instance.Transform());
    }
    // Slots follow GameScreen::HintKind. A missing button leaves its own slot untouched rather
    // than shifting the later ones.
    for (int kind = 0; kind < 3; ++kind) {
        if (engine::Button* button = screen.hints[size_t(kind)].button) {
            controller.hintBtns[size_t(kind)] = &button->Transform();
        }
    }

    using C = Ferlo::GamePlayController;
    if (engine::Button* next = screen.finishedBoardNextButton) {
        controller.finishedBoardNextButton = next;
        BindClick(next, controller, &C::OnFinishedBoardNextClicked);
    }
    // Unlike the slots above, this list holds just the buttons that exist. The finished board's
    // next button stays out of it, being meant for a board that is no longer in play.
    for (const HintButton& hint : screen.hints) {
        if (hint.button) {
            controller.playOnlyControls.emplace_back(&hint.button->GetGameObject());
        }
    }
    BindClick(screen.hints[GameScreen::Single].button, controller, &C::ShowSingleHint);
    BindClick(screen.hints[GameScreen::Targeted].button, controller, &C::PlayerTargetHint);
    BindClick(screen.hints[GameScreen::Multiple].button, controller, &C::ShowMultipleHint);
    return controller;
}

}  // namespace scene
