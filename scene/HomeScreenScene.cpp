/*
 * Builds the home screen as one full-stretch object and returns plain pointers to the parts that
 * change or get pressed. The texts set here, such as the zero points and "PLAY LEVEL 1", are
 * starting values to be replaced through those pointers, and no click is wired here. The one
 * moving part is the light on the play button: its controller rests until PlayBtnOnHome's trigger
 * is fired, then loops.
 */
#include "scene/HomeScreenScene.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/fx/AnimationClip.h"
#include "engine/fx/Animator.h"
#include "engine/fx/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/UI/AmbientMotion.h"
#include "game/UI/PlayBtnOnHome.h"
#include "scene/ButtonLight.h"
#include "scene/CounterStyle.h"
#include "scene/SceneKit.h"
#include "scene/ThemeScene.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 Bottom{0.5f, 0};
constexpr float WheelDiameter = 560;
constexpr float LetterDiameter = 150;
constexpr const char* WheelLetters = "WORDS";
constexpr Vector2 PlayButtonSize{700, 170};
constexpr float LightWidth = 150;
constexpr float LightSweep = 0.9f;  // seconds across the button
constexpr float LightCycle = 3.2f;  // seconds from one sweep to the next

// The game's sign: a soft disc with letters around it, as on the puzzle screen.
void AddWheel(GameObject& screen) {
    GameObject& wheel =
        Kit::Placed(screen, "TitleWheel", {0.5f, 0.5f}, {0, 60}, {WheelDiameter, WheelDiameter});
    auto& shapes = screen.GetScene().Service<engine::ShapeTextures>();
    Kit::Picture(wheel, shapes.Disc(int(WheelDiameter)), {1, 1, 1, 0.16f});
    const int count = int(std::char_traits<char>::length(WheelLetters));
    // The letters' centres lie on a circle of radius (560 - 150) / 2 - 14 = 191. A letter reaches
    // 75 further, to 266, which leaves 14 units to the wheel's rim at 280.
    const float radius = (WheelDiameter - LetterDiameter) / 2 - 14;
    for (int i = 0; i < count; ++i) {
        // The first letter stands at the top and the rest follow anticlockwise at equal steps, 72
        // degrees for five letters. The "O" is thus at 162 degrees, up on the left at about (-182,
        // 59). The step comes from the word's length, so another word spaces itself out; a much
        // longer one would make the discs overlap.
        const float angle =
            std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * float(i) / float(count);
        GameObject& letter =
            Kit::Placed(wheel, "Letter", {0.5f, 0.5f}, {radius * std::cos(angle), radius * std::sin(angle)},
                        {LetterDiameter, LetterDiameter});
        Kit::Picture(letter, shapes.Disc(int(LetterDiameter)), {1, 1, 1, 0.92f});
        GameObject& text = Kit::Stretched(letter, "Text");
        Kit::Label(text, std::string(1, WheelLetters[i]), 84, Kit::Ink, true);
    }
}

// The play button's light: a soft band that sweeps across the button every few seconds.
std::shared_ptr<const engine::AnimatorController> FlowingLightController(float from) {
    const float to = -from;
    auto clip = std::make_shared<engine::AnimationClip>(LightCycle, true);
    // "Light" names the animated object below the one that carries the animator, so it has to
    // match what AddButtonLight creates there.
    clip->Add("Light", engine::AnimationClip::Property::AnchoredPositionX,
              engine::AnimationCurve{engine::Keyframe{0, from, 0, 0}, engine::Keyframe{LightSweep, to, 0, 0},
                                     engine::Keyframe{LightCycle, to, 0, 0}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState("FlowingLight", clip);
    // The trigger's name comes from the component that fires it, so the two cannot drift apart. No
    // transition leads back to "Idle": once started, the sweep goes on repeating.
    controller->AddTransition("", Ferlo::PlayBtnOnHome::FlowingLightTrigger, "FlowingLight");
    return controller;
}

// Nobody asks for it, so it rests with reduced motion.
void AddFlowingLight(engine::Button& button) {
    const ButtonLight light = AddButtonLight(button, LightWidth, 0.38f);
    // The animator and AmbientMotion go on the light's own clip object, while PlayBtnOnHome goes
    // on the button and is given the animator to trigger.
    auto& animator = light.clip->AddComponent<engine::Animator>();
    animator.SetController(FlowingLightController(light.start));
    light.clip->AddComponent<Ferlo::AmbientMotion>();
    button.GetGameObject().AddComponent<Ferlo::PlayBtnOnHome>().flowingLightAnimator = &animator;
}

engine::Text& AddPoints(GameObject& screen) {
    GameObject& badge = Kit::Placed(screen, "Points", Top, {0, -440}, {300, 96});
    Kit::Badge(badge, 48);
    GameObject& star = Kit::Placed(badge, "Star", {0, 0.5f}, {56, 0}, {60, 60});
    Kit::Icon(star, Kit::StarGlyph, 48, Kit::Gold);
    GameObject& amount = Kit::Stretched(badge, "Amount");
    // The left inset keeps the number clear of the star, whose right edge is at 86. Together the
    // insets leave 176 of the badge's 300 units for the digits.
    amount.Transform().SetOffsetMin({96, 0});
    amount.Transform().SetOffsetMax({-28, 0});
    return CounterStyle::Apply(Kit::Label(amount, "0", 52, Color::White(), true));
}

}  // namespace

HomeScreen BuildHomeScreen(GameObject& screens) {
    HomeScreen home;
    GameObject& root = Kit::Stretched(screens, "HomeScreen");
    home.root = &root;

    GameObject& title = Kit::Placed(root, "Title", Top, {0, -300}, {1000, 160});
    Kit::Label(title, "LETTERWHEEL", 112, Color::White(), true);
    FollowThemeColor(title, ThemeIds::BackgroundText);
    home.points = &AddPoints(root);
    AddWheel(root);

    home.playButton = &Kit::TextButton(root, "PlayButton", Bottom, {0, 460}, PlayButtonSize, Kit::Action,
                                       "PLAY LEVEL 1", Color::White(), 64);
    // The label inside the button, handed out on its own so that the level number can be rewritten
    // without searching for it.
    home.playText = &Kit::ButtonLabel(*home.playButton);
    FollowThemeColor(home.playButton->GetGameObject(), ThemeIds::Button);
    AddFlowingLight(*home.playButton);
    home.levelsButton = &Kit::TextButton(root, "LevelsButton", Bottom, {0, 270}, {520, 132}, Kit::PanelFace,
                                         "LEVELS", Kit::Ink, 50);
    home.themesButton = &Kit::TextButton(root, "ThemesButton", Bottom, {0, 110}, {520, 132}, Kit::PanelFace,
                                         "THEMES", Kit::Ink, 50);
    return home;
}

}  // namespace scene
