/*
 * Builds the level-complete popup: a frame, a themed glow behind its panel, and the panel's texts,
 * points badge, chapter bar and buttons. The pieces are handed to the LevelFinishPop component on
 * the frame's root through its fields, and the buttons call back into it. Most texts start empty
 * or with a stand-by value, and the effects are made invisible or idle, because the popup fills
 * and starts them when it is shown. Sibling order decides what covers what, so the order of the
 * building steps matters.
 */
#include "scene/LevelCompleteScene.h"

#include <memory>

#include "engine/core/Bind.h"
#include "engine/core/Scene.h"
#include "engine/fx/AnimationClip.h"
#include "engine/fx/Animator.h"
#include "engine/fx/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/UI/CentredWithMark.h"
#include "game/UI/GameBg.h"
#include "scene/ButtonLight.h"
#include "scene/CounterStyle.h"
#include "scene/PopupScene.h"
#include "scene/SceneKit.h"
#include "scene/ThemeScene.h"

namespace scene {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::Vector2;
using Kit = SceneKit;

constexpr Vector2 PanelSize{920, 1300};
constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 Bottom{0.5f, 0};
constexpr Vector2 BarSize{620, 46};
// A replay shows neither the chapter bar nor the extra words: the band they fill (from under the points to
// the play button) closes up to an even gap.
constexpr float ReplayHeightCut = 330;
constexpr float GlowSide = 1500;
constexpr float GlowAlpha = 0.55f;
constexpr float OutlineSeconds = 1.4f;
constexpr float LightSeconds = 1.1f;
constexpr float LightWidth = 180;
// The coin's size and its gap to the words set both its place beside the line and the shift that
// centres the two together, so change them here and not at the places of use.
constexpr float ExtraCoinSide = 84;
constexpr float ExtraCoinGap = 28;

// A state machine that rests in "Idle" and plays `clip` once when `trigger` is fired.
std::shared_ptr<const engine::AnimatorController> OneShot(const char* state, const char* trigger,
                                                          std::shared_ptr<const AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState(state, std::move(clip));
    // The source state is left empty, so the trigger is not tied to "Idle".
    controller->AddTransition("", trigger, state);
    // No trigger is named, so the machine falls back to "Idle" by itself when the clip ends. That
    // needs a clip that does not loop.
    controller->AddTransition(state, "", "Idle");
    return controller;
}

// A gold rim just outside the panel that flares up and fades.
engine::Animator& AddOutline(GameObject& panel) {
    GameObject& outline = Kit::Stretched(panel, "Outline");
    // Reaches 18 units past the panel on all four sides, 956 by 1336 in all. As first sibling it
    // lies behind the rest of the panel's children.
    outline.Transform().SetOffsetMin({-18, -18});
    outline.Transform().SetOffsetMax({18, 18});
    outline.SetAsFirstSibling();
    Kit::Panel(outline, Kit::Gold.WithAlpha(0), 70);
    auto clip = std::make_shared<AnimationClip>(OutlineSeconds);
    // The rim is fully transparent until triggered. It flares to 0.95 within 0.3 seconds, then
    // fades over the remaining 1.1 and ends at zero, so resting afterwards leaves no trace. The
    // scale peaks at the same moment and settles at 1.
    clip->Add(
        "", AnimationClip::Property::GraphicAlpha,
        AnimationCurve{Keyframe{0, 0, 0, 0}, Keyframe{0.3f, 0.95f, 0, 0}, Keyframe{OutlineSeconds, 0, 0, 0}});
    clip->Add("", AnimationClip::Property::Scale,
              AnimationCurve{Keyframe{0, 0.98f, 0, 0}, Keyframe{0.3f, 1.02f, 0, 0},
                             Keyframe{OutlineSeconds, 1, 0, 0}});
    auto& animator = outline.AddComponent<engine::Animator>();
    // The trigger is a plain string here, as in AddFlowingLight: it must be spelt exactly as the
    // code that fires it spells it.
    animator.SetController(OneShot("Outline", "PlayOutlineAnimation", clip));
    return animator;
}

// Rays behind the heading that turn slowly; the popup fades them in and out.
engine::Animator& AddBurst(GameObject& panel) {
    // Built before the panel's texts, so the rays stay behind them.
    GameObject& burst = Kit::Placed(panel, "Burst", Top, {0, -170}, {620, 620});
    Kit::Picture(burst, panel.GetScene().Service<engine::ShapeTextures>().Star(620, 14, 0.42f),
                 Kit::Gold.WithAlpha(0));
    // One full turn in 12 seconds, clockwise. The end angle looks the same as the start, so the
    // loop shows no jump. There is a single state and no trigger: the rays turn all the time, even
    // while their alpha is zero.
    auto spin = std::make_shared<AnimationClip>(12.0f, true);
    spin->Add("", AnimationClip::Property::RotationZ, AnimationCurve::Linear(0, 0, 12, -360));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Spin", spin);
    auto& animator = burst.AddComponent<engine::Animator>();
    animator.SetController(controller);
    return animator;
}

// A soft light that crosses the button from left to right.
engine::Animator& AddFlowingLight(engine::Button& button) {
    const ButtonLight light = AddButtonLight(button, LightWidth, 0.5f);
    auto clip = std::make_shared<AnimationClip>(LightSeconds);
    // Runs from the light's start to the mirrored point on the other side, slow at both ends. It
    // plays once per trigger, unlike the looping light of the home screen.
    clip->Add("Light", AnimationClip::Property::AnchoredPositionX,
              AnimationCurve::EaseInOut(0, light.start, LightSeconds, -light.start));
    auto& animator = light.clip->AddComponent<engine::Animator>();
    animator.SetController(OneShot("Flow", "PlayFlowingLightAnimation", clip));
    return animator;
}

// One line of text, hung from the panel's top edge and empty until someone sets it. Text too long
// for `size` shrinks to no less than two thirds of the font size, rounded down: 72 may go to 48,
// 46 to 30.
engine::Text& Line(GameObject& panel, const char* name, float y, Vector2 size, int fontSize, Color color,
                   bool bold) {
    GameObject& line = Kit::Placed(panel, name, Top, {0, y}, size);
    engine::Text& text = Kit::Label(line, "", fontSize, color, bold);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextSizes(fontSize * 2 / 3, fontSize);
    return text;
}

engine::Text& AddPoints(GameObject& panel) {
    GameObject& badge = Kit::Placed(panel, "Points", Top, {0, -470}, {400, 130});
    Kit::Panel(badge, Kit::Action, 65);
    FollowThemeColor(badge, ThemeIds::Button);
    GameObject& star = Kit::Placed(badge, "Star", {0, 0.5f}, {70, 0}, {80, 80});
    Kit::Icon(star, Kit::StarGlyph, 64, Kit::Gold);
    GameObject& amount = Kit::Stretched(badge, "Amount");
    amount.Transform().SetOffsetMin({120, 0});
    amount.Transform().SetOffsetMax({-30, 0});
    return CounterStyle::Apply(Kit::Label(amount, "0", 76, Color::White(), true));
}

// Besides returning the slider, this sets the popup's chapterRewardCoinIcon, which is why it takes
// `pop`.
engine::Slider& AddChapterBar(GameObject& panel, Ferlo::LevelFinishPop& pop) {
    // The bar sits 30 left of centre to make room for the coin hanging over its right end. The bar
    // spans -340 to 280 and the coin reaches 352, so the pair looks centred.
    GameObject& bar = Kit::Placed(panel, "ChapterBar", Top, {-30, -710}, BarSize);
    Kit::Panel(bar, Kit::Track, BarSize.y / 2);
    GameObject& area = Kit::Stretched(bar, "FillArea");
    GameObject& fill = Kit::Stretched(area, "Fill");
    Kit::Panel(fill, Kit::Action, BarSize.y / 2);
    FollowThemeColor(fill, ThemeIds::Button);
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.Transform());
    // The slider just displays progress; the player cannot drag it.
    slider.SetInteractable(false);
    // A child of the bar, so hiding the bar hides the coin with it.
    GameObject& coin = Kit::Placed(bar, "ChapterCoin", {1, 0.5f}, {20, 0}, {104, 104});
    Kit::Picture(coin, panel.GetScene().Service<engine::ShapeTextures>().Coin(104), Color::White());
    pop.chapterRewardCoinIcon = &coin.Transform();
    return slider;
}

// The completion background: over the dimmed backdrop and behind the panel, a wide glow in the theme's button
// colour, kept clear of the unsafe strips and the banner like the game screen's background.
void AddCompleteBackground(const PopupFrame& frame) {
    GameObject& layer = Kit::Stretched(*frame.root, CompleteBackgroundName);
    // Taking the panel's index pushes the panel one place up, so the layer lands directly beneath
    // it and above what was already below.
    layer.SetSiblingIndex(frame.panel->GetSiblingIndex());
    layer.AddComponent<Ferlo::GameBg>();
    GameObject& glow = Kit::Placed(layer, "Glow", Kit::Centre, {0, 0}, {GlowSide, GlowSide});
    // The white is there to be tinted by the theme colour. The glow takes no presses, so they
    // reach what lies behind it.
    Kit::Picture(glow, Kit::Shapes(layer).Glow(int(GlowSide)), {1, 1, 1, GlowAlpha}).SetRaycastTarget(false);
    FollowThemeColor(glow, ThemeIds::Button);
}

}  // namespace

Ferlo::LevelFinishPop& BuildLevelCompletePopup(GameObject& popups) {
    PopupFrame frame = BuildPopupFrame(popups, "LevelCompletePopup", PanelSize);
    AddCompleteBackground(frame);
    GameObject& panel = *frame.panel;
    auto& pop = frame.root->AddComponent<Ferlo::LevelFinishPop>();
    ConfigurePopup(pop, frame);
    pop.panel = &panel.Transform();
    // The popup gets the full height and the cut separately: 1300 less 330 leaves 970 for a
    // replay.
    pop.panelHeight = PanelSize.y;
    pop.replayHeightCut = ReplayHeightCut;

    pop.outlineAnimator = &AddOutline(panel);
    pop.baozhaGanAnimator = &AddBurst(panel);
    // The one line whose text is fixed here; the lines kept in `pop` wait for the popup to fill
    // them.
    Line(panel, "Heading", -130, {760, 110}, 72, Kit::Ink, true).SetText("LEVEL COMPLETE");
    pop.packTitle = &Line(panel, "PackTitle", -240, {760, 70}, 42, Kit::SoftInk, false);
    pop.CompleteText = &Line(panel, "ChapterTitle", -315, {760, 90}, 60, Kit::Action, true);
    FollowThemeColor(pop.CompleteText->GetGameObject(), ThemeIds::Button);
    pop.pointsTxt = &AddPoints(panel);
    pop.ChapterScheduleText = &Line(panel, "ChapterProgress", -620, {600, 70}, 44, Kit::Ink, true);
    pop.chapterScheduleSlider = &AddChapterBar(panel, pop);

    pop.extraWordsText = &Line(panel, "ExtraWords", -840, {380, 80}, 46, Kit::Ink, true);
    // The coin belongs to its line: without extra words neither shows (as the chapter coin goes with the
    // bar). The line's rectangle hugs the words, the coin just left of it; coin and words stand centred
    // together, and the words alone once the coin has flown.
    GameObject& line = pop.extraWordsText->GetGameObject();
    // The width of 380 given above is just a start: the fitter sets it to that of the words, which
    // the coin's place at the line's left edge relies on.
    line.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    GameObject& extraCoin =
        Kit::Placed(line, "ExtraWordsCoin", {0, 0.5f}, {-ExtraCoinGap - ExtraCoinSide / 2, 0},
                    {ExtraCoinSide, ExtraCoinSide});
    Kit::Picture(extraCoin, popups.GetScene().Service<engine::ShapeTextures>().Coin(int(ExtraCoinSide)),
                 Color::White());
    pop.extraWordsRewardCoinFlag = &extraCoin.Transform();
    auto& centred = line.AddComponent<Ferlo::CentredWithMark>();
    centred.mark = &extraCoin;
    // Half of coin plus gap, (84 + 28) / 2 = 56. Words 200 wide, moved right by 56, span -44 to
    // 156; the coin then spans -156 to -72, so the pair is even about the centre.
    centred.shift = (ExtraCoinSide + ExtraCoinGap) / 2;

    engine::Button& next = PopupActionButton(panel, "PlayNextButton", 290, {720, 160}, "PLAY LEVEL 2", 60);
    pop.nextLevelBtnTxt = &Kit::ButtonLabel(next);
    pop.flowingLightAnimator = &AddFlowingLight(next);
    next.OnClick.AddListener(engine::Bind(pop, &Ferlo::LevelFinishPop::OnPlayNextBtnClicked));
    // The popup's default button is the one that goes on to the next level, not "BACK".
    pop.defaultButton = &next.GetGameObject();
    Kit::TextButton(panel, "BackButton", Bottom, {0, 110}, {440, 126}, Kit::Track, "BACK", Kit::Ink, 48)
        .OnClick.AddListener(engine::Bind(pop, &Ferlo::LevelFinishPop::OnBackClicked));
    return pop;
}

}  // namespace scene
