/*
 * Builds the objects of the three first-play guides and leaves pointers to them on the wheel's
 * LettersCircle, which is where the rest of the game reaches them. The swipe and shuffle guides
 * are put into the wheel area, while the hint tutorial gets a layer of its own under the screen
 * root. Masks, finger, button copy, cards and effect are all left inactive, so building them
 * changes nothing the player sees. The order of creation matters, because later siblings stand
 * above earlier ones. The wheel, the wheel area and both hint buttons must exist before
 * BuildGuides gets to work.
 */
#include "scene/GuideScene.h"

#include "engine/core/Bind.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Effect/HintEffect.h"
#include "game/Manager/ExtraWordBtn.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/CentredOver.h"
#include "game/UI/UIAnimation.h"
#include "scene/GameScreen.h"
#include "scene/Palette.h"
#include "scene/SceneKit.h"
#include "scene/SoundScene.h"
#include "scene/WheelAreaLayout.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Kit = SceneKit;

constexpr Color SwipeDimming{0.02f, 0.03f, 0.08f, 0.55f};
constexpr Color ShuffleDimming{0.02f, 0.03f, 0.08f, 0.62f};
// The shuffle guide's dimming reaches this far above the wheel area: past the top of any screen.
constexpr float ScreenReach = 3000;
// Taken from the layout, so the shuffle guide's copy keeps the size that the wheel area gives its
// side buttons.
constexpr float ButtonSide = WheelAreaLayout::SideButtonSide;
constexpr const char* ShuffleGlyph = "\xEF\x81\xB4";    // U+F074
constexpr const char* FingerGlyph = "\xEF\x89\x9A";     // U+F25A, a hand pointing up
constexpr const char* LightbulbGlyph = "\xEF\x83\xAB";  // U+F0EB
constexpr const char* MagicGlyph = "\xEF\x83\x90";      // U+F0D0
constexpr float FingerSide = 170;
// The fingertip of the glyph, as a fraction of its square: the point that stands on a letter.
constexpr Vector2 FingerTip{0.42f, 0.86f};

// The hint tutorial, in the screen's units from its centre: the star comes in from beyond the top right
// corner, swings out to the left and settles a little above the middle, over the explanation.
constexpr Vector3 TutorialStart{420, 1150, 0};
constexpr Vector3 TutorialPath[] = {{-160, 900, 0}, {-420, 420, 0}, {0, 190, 0}};
constexpr Vector3 TutorialFinalVia{260, -220, 0};
// About the size of the hint buttons, which the icon becomes.
constexpr float TutorialIconSide = 160;
constexpr float StarSide = 120;
constexpr Vector2 CardSize{880, 250};
constexpr Color TutorialDimming{0.02f, 0.03f, 0.08f, 1};  // its alpha is the effect's to set
constexpr Color Gold{1, 0.84f, 0.31f, 1};
constexpr Color IconFace{1, 0.95f, 0.8f, 1};

// A flat colour with no texture, stretched over the parent. It is a raycast target, so while
// active it also takes the presses meant for whatever lies beneath it; it starts inactive for that
// reason as much as for its looks.
GameObject& Dimming(GameObject& parent, const char* name, Color color) {
    GameObject& mask = Kit::Stretched(parent, name);
    Kit::Picture(mask, nullptr, color).SetRaycastTarget(true);
    mask.SetActive(false);
    return mask;
}

// The swipe guide dims the buttons beside the wheel and takes their presses; the wheel, the chosen
// letters and the targeted hint's note are raised above it.
void AddSwipeGuide(GameScreen& game, Ferlo::LettersCircle& wheel) {
    GameObject& area = *game.wheelArea;
    wheel.maskForLevel_1 = &Dimming(area, "MaskForLevel1", SwipeDimming);
    // The mask was just added as the last child and so covers all that was in the area. Moving
    // these objects to the end, one after the other, lifts them over it and also fixes their own
    // order: the glow ends up lowest and the note on top. A name that is not found is skipped.
    for (const char* raised : {"WheelGlow", "Wheel", "ChoosedLetters", "TargetHintOverlay"}) {
        if (GameObject* object = area.Find(raised)) {
            object->SetAsLastSibling();
        }
    }
    // Created after the raising loop, so the finger stands above the wheel and the letters too.
    GameObject& finger = Kit::Placed(area, "Finger", Kit::BottomCentre, {0, WheelAreaLayout::WheelCentreY},
                                     {FingerSide, FingerSide});
    // With the pivot on the fingertip, a position given to the finger is where its tip points. In
    // the 170 unit square that is about 71 from the left and 146 from the bottom.
    finger.Transform().SetPivot(FingerTip);
    Kit::Icon(finger, FingerGlyph, int(FingerSide * 0.8f), Palette::Ink);
    finger.SetActive(false);
    wheel.finger = &finger;
}

// The shuffle guide leaves one button free: a copy of the shuffle button over the dimming, with a halo
// that swells and settles.
void AddShuffleGuide(GameScreen& game, Ferlo::LettersCircle& wheel) {
    GameObject& area = *game.wheelArea;
    GameObject& mask = Dimming(area, "MaskForLevel2", ShuffleDimming);
    // Lifts just the top edge, to 3000 above the area; the other edges stay on the area's. The
    // mask therefore also takes presses on the board above the wheel.
    mask.Transform().SetOffsetMax({0, ScreenReach});
    wheel.maskForLevel_2 = &mask;

    // Added after the mask, so the copy is above it and can still be pressed. Its children go from
    // back to front: halo, disc, icon.
    GameObject& root =
        Kit::Placed(area, "ShuffleBtnMask", Kit::BottomCentre, {0, 0}, {ButtonSide, ButtonSide});
    GameObject& halo = Kit::Placed(root, "Halo", Kit::Centre, {0, 0}, {ButtonSide + 70, ButtonSide + 70});
    Kit::Picture(halo, Kit::Shapes(area).Glow(256), Color{1, 1, 1, 0.75f});
    // An animation drives a single axis, so the halo needs two. Keep their settings equal: with
    // different times or ranges the round halo would turn into an oval.
    for (auto type : {Ferlo::UIAnimation::Type::ScaleX, Ferlo::UIAnimation::Type::ScaleY}) {
        auto& pulse = halo.AddComponent<Ferlo::UIAnimation>();
        pulse.type = type;
        pulse.loopType = Ferlo::UIAnimation::LoopType::Reverse;
        pulse.style = Ferlo::UIAnimation::Style::EaseOut;
        pulse.duration = 0.6f;
        pulse.fromValue = 0.85f;
        pulse.toValue = 1.1f;
        pulse.playOnStart = true;
    }
    GameObject& bg = Kit::Stretched(root, "Bg");
    auto& disc = Kit::Picture(bg, Kit::Shapes(area).Disc(int(ButtonSide)), Palette::ButtonFace);
    // The button component sits on the root, which has no graphic of its own; the disc inside it
    // catches the press.
    disc.SetRaycastTarget(true);
    Kit::Icon(Kit::Stretched(root, "Icon"), ShuffleGlyph, 62, Palette::Ink);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&disc);
    button.OnClick.AddListener(engine::Bind(wheel, &Ferlo::LettersCircle::ShruffMask));
    AddClickSound(root);
    root.SetActive(false);
    wheel.shuffleBtnMask = &root;
}

// The common base of the tutorial's three particle systems: white to gold particles, born in a
// square of side `area`, whose alpha falls from 1 to 0 over their life. Amounts, speeds and sizes
// are left to the Configure functions, which are to be called on the result.
engine::ParticleSystem& Sparks(GameObject& parent, const char* name, float area) {
    GameObject& holder = Kit::Child(parent, name);
    auto& sparks = holder.AddComponent<engine::ParticleSystem>();
    sparks.startColor = engine::Gradient::Between(Color::White(), Gold);
    sparks.shape.scale = {area, area, 1};
    sparks.colorOverLifetime = engine::Gradient({}, {{1, 0}, {0, 1}});
    auto& renderer = holder.AddComponent<engine::ParticleRenderer>();
    renderer.SetTexture(Kit::Shapes(parent).Disc(24));
    renderer.SetRaycastTarget(false);  // the icon under them takes the taps
    return sparks;
}

// At 70 sparks a second living half a second, about 35 are alive at once, within the limit of 50.
// Raise the limit along with the rate or the lifetime. Sparks shrink from 16 to about 3 units.
// With playOnAwake off, the trail waits to be started.
void ConfigureTrail(engine::ParticleSystem& trail) {
    trail.maxParticles = 50;
    trail.duration = 1;
    trail.looping = true;
    trail.playOnAwake = false;
    trail.startLifetime = 0.5f;
    trail.startSpeed = {30, 90};
    trail.startSize = 16;
    trail.rateOverTime = 70;
    trail.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
}

// A ring of sparks thrown out once when the star arrives.
void ConfigureBurst(engine::ParticleSystem& burst) {
    // All 36 sparks come from the one burst at time 0, as the steady rate is zero, so the limit
    // must not fall below 36. At 260 to 420 units a second for 0.6 seconds they fly roughly 156 to
    // 252 units.
    burst.maxParticles = 40;
    burst.duration = 0.6f;
    burst.looping = false;
    burst.playOnAwake = false;
    burst.startLifetime = 0.6f;
    burst.startSpeed = {260, 420};
    burst.startSize = 18;
    burst.rateOverTime = 0;
    burst.bursts = {{0, 36}};
    burst.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
}

// Soft lights rising around the icon while it waits, and around the real button where it lands.
void ConfigureGlow(engine::ParticleSystem& glow) {
    // 22 lights a second living 1.2 seconds make about 26 at once, under the limit of 30.
    glow.maxParticles = 30;
    glow.duration = 1.5f;
    glow.looping = true;
    glow.startLifetime = 1.2f;
    glow.startSpeed = {30, 70};
    glow.startSize = 34;
    glow.gravity = {0, 50};
    glow.rateOverTime = 22;
    // Swaps the small hard disc set by Sparks for a soft glow. The renderer is fetched without a
    // check, so this works just for a system whose object already has one, as those from Sparks
    // do.
    glow.GetGameObject().GetComponent<engine::ParticleRenderer>()->SetTexture(
        Kit::Shapes(glow.GetGameObject()).Glow(64));
}

// Both tutorial icons are made here, at the same spot in the effect and inactive. A tap on either
// calls the same OnHintDisplayTouch, with nothing bound to it that tells which icon it was.
GameObject& HintIcon(GameObject& effect, const char* name, const char* glyph, Ferlo::HintEffect& hint) {
    GameObject& icon = Kit::Placed(effect, name, Kit::Centre, {0, 0}, {TutorialIconSide, TutorialIconSide});
    auto& disc = Kit::Picture(icon, Kit::Shapes(effect).Disc(int(TutorialIconSide)), IconFace);
    disc.SetRaycastTarget(true);
    Kit::Icon(Kit::Stretched(icon, "Glyph"), glyph, int(TutorialIconSide * 0.48f), Palette::Ink);
    auto& button = icon.AddComponent<engine::Button>();
    button.SetTargetGraphic(&disc);
    button.OnClick.AddListener(engine::Bind(hint, &Ferlo::HintEffect::OnHintDisplayTouch));
    icon.SetActive(false);
    return icon;
}

// Over the wheel, which waits while the tutorial runs, so the card hides none of the board.
engine::RectTransform& ExplanationCard(GameObject& layer, const char* name, const char* title,
                                       const char* body, Ferlo::LettersCircle& wheel) {
    GameObject& card = Kit::Placed(layer, name, Kit::Centre, {0, 0}, CardSize);
    // The card lives in the full-screen layer, not in the wheel area, so it needs this component
    // to find its place over the wheel.
    card.AddComponent<Ferlo::CentredOver>().target = &wheel.Transform();
    // Lets presses pass through the card and all its children to what is behind.
    card.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    Kit::Panel(card, Color::White(), 44);
    GameObject& heading = Kit::Placed(card, "Title", {0.5f, 1}, {0, -56}, {CardSize.x - 80, 70});
    Kit::Label(heading, title, 52, Palette::Ink, true);
    GameObject& text = Kit::Placed(card, "Body", {0.5f, 0}, {0, 82}, {CardSize.x - 80, 120});
    Kit::Label(text, body, 38, Palette::Ink, false)
        .SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    // Flat as well as inactive: activating the card is not enough to show it, its scale has to be
    // brought up too.
    card.Transform().SetLocalScale({0, 0, 1});
    card.SetActive(false);
    return card.Transform();
}

void AddHintTutorial(GameScreen& game, GameObject& screen, Ferlo::LettersCircle& wheel) {
    GameObject& layer = Kit::Stretched(screen, "Guides");
    // First in the layer, so the effect and the cards added later stand above the dimming.
    GameObject& mask = Dimming(layer, "HintTutorialMask", TutorialDimming);

    GameObject& effect =
        Kit::Placed(layer, "HintEffect", Kit::Centre, {0, 0}, {TutorialIconSide, TutorialIconSide});
    auto& hint = effect.AddComponent<Ferlo::HintEffect>();
    // This is the image that Dimming put on the mask; the effect needs the image itself because it
    // sets the alpha.
    hint.mask = mask.GetComponent<engine::Image>();
    hint.startPosition = TutorialStart;
    hint.finalFlightVia = TutorialFinalVia;

    hint.trailPartical = &Sparks(effect, "Trail", StarSide * 0.5f);
    ConfigureTrail(*hint.trailPartical);
    hint.circlePartical = &Sparks(effect, "Burst", 20);
    ConfigureBurst(*hint.circlePartical);
    engine::ParticleSystem& glow = Sparks(effect, "Arrived", TutorialIconSide);
    ConfigureGlow(glow);
    // Unlike the trail and the burst, this system does not have playOnAwake turned off, so its
    // object is kept inactive until the lights are wanted.
    glow.GetGameObject().SetActive(false);
    hint.arrivedPartical = &glow;

    GameObject& star = Kit::Placed(effect, "Star", Kit::Centre, {0, 0}, {StarSide, StarSide});
    Kit::Picture(star, Kit::Shapes(effect).Star(int(StarSide)), Gold);
    // A child of the star, 216 units wide against the star's 120, so it moves and scales with it.
    GameObject& shine = Kit::Placed(star, "Shine", Kit::Centre, {0, 0}, {StarSide * 1.8f, StarSide * 1.8f});
    shine.SetAsFirstSibling();
    Kit::Picture(shine, Kit::Shapes(effect).Glow(128), Color{1, 0.9f, 0.6f, 0.7f});
    hint.star = &star;
    hint.singleHintImg = &HintIcon(effect, "SingleHintImg", LightbulbGlyph, hint);
    hint.mutilpleHintImg = &HintIcon(effect, "MultipleHintImg", MagicGlyph, hint);

    // The cards are siblings of the effect, not children: moving, scaling or hiding the effect
    // leaves them alone.
    hint.tellUserGuideText1 =
        &ExplanationCard(layer, "TellUserGuideText1", "Stuck on a word?",
                         "The bulb shows you one letter. Tap it: this one is free!", wheel);
    hint.tellUserGuideText3 =
        &ExplanationCard(layer, "TellUserGuideText3", "Need more letters?",
                         "The wand shows you several letters. Tap it: this one is free!", wheel);
    // The real buttons are looked up here once and must already be built, as the pointers are
    // followed without a check.
    hint.realSingleHint = &game.hints[GameScreen::Single].button->Transform();
    hint.realMutilpleHint = &game.hints[GameScreen::Multiple].button->Transform();
    effect.SetActive(false);

    wheel.hintFly = &hint;
    // The wheel gets its own copy of the three points. The start is not among them; it went to the
    // effect as startPosition.
    wheel.hintGuidePath.assign(std::begin(TutorialPath), std::end(TutorialPath));
}

}  // namespace

// Without a wheel there is nothing to hold the guides, so nothing is built at all.
void BuildGuides(GameScreen& game, GameObject& screen) {
    Ferlo::LettersCircle* wheel = game.wheel.wheel;
    if (!wheel) {
        return;
    }
    AddSwipeGuide(game, *wheel);
    AddShuffleGuide(game, *wheel);
    AddHintTutorial(game, screen, *wheel);
    // The extra-word button may be absent, and then extraBtn keeps the value it had. The hint
    // buttons below have no such allowance.
    if (game.wheel.extraWordBtn) {
        wheel->extraBtn = &game.wheel.extraWordBtn->GetGameObject();
    }
    wheel->singleHintBtn = &game.hints[GameScreen::Single].button->GetGameObject();
    wheel->mutilHintBtn = &game.hints[GameScreen::Multiple].button->GetGameObject();
}

}  // namespace scene
