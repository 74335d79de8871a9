/*
 * Builds the letter wheel, the two round buttons on its left, the chosen-letters pill above it and
 * the panel that explains extra words, then connects them. Each Add function creates objects, sets
 * up the game component that runs them and stores the visual parts on that component, so that
 * LettersCircle and SelectLetter can drive them later. Creation order matters twice: siblings made
 * later are drawn on top, and some parts need others to exist first. The final links carry the
 * selection from the wheel to the pill, and taps on the pill back to the wheel.
 */
#include "scene/WheelScene.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegibleScale.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Manager/ExtraWordBtn.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/Pool/ObjectPool.h"
#include "game/UI/AmbientMotion.h"
#include "game/UI/DrawLine.h"
#include "game/UI/LetterBox.h"
#include "scene/SceneKit.h"
#include "scene/ThemeScene.h"
#include "scene/WheelAreaLayout.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::Vector2;
using Kit = SceneKit;

// Placement from the bottom centre of the wheel area.
constexpr float DiscDiameter = WheelAreaLayout::WheelDiameter;
constexpr float WheelCentreY = WheelAreaLayout::WheelCentreY;
constexpr float PillY = WheelAreaLayout::PillY;
// Negative for the column on the left. A button reaches from 360 to 500 left of the centre, which
// leaves 50 between it and the wheel's rim at 310.
constexpr float SideButtonX = -WheelAreaLayout::SideColumnX;
constexpr float SideButtonOffsetY = WheelAreaLayout::SideRowStep;
constexpr float ButtonSide = WheelAreaLayout::SideButtonSide;
constexpr Vector2 BadgeOffset{48, 46};  // the count badge, from the extra-word button's centre

constexpr float LetterSide = 150;
constexpr int LetterFontSize = 100;
constexpr float PillHeight = 116;
constexpr int PillFontSize = 76;

constexpr Color DiscColor{1, 1, 1, 0.84f};
constexpr Color DiscGlowColor{1, 1, 1, 0.3f};
constexpr Color InkColor{0.17f, 0.19f, 0.26f, 1};  // letters and icons on the light discs
constexpr Color ButtonColor{1, 1, 1, 0.84f};
constexpr Color PanelAccent{0.23f, 0.48f, 0.84f, 1};

// Unicode code points of the icon font.
constexpr const char* ShuffleGlyph = "\xEF\x81\xB4";  // U+F074, crossing arrows
constexpr const char* StarGlyph = "\xEF\x80\x85";     // U+F005

// The ring pulse eases out: quick at first, settling at its widest.
engine::AnimationCurve PulseCurve() {
    // The slope falls from 2 to 0, which as a cubic is 2t - t * t: half way through the time the
    // pulse has already covered 0.75 of its way.
    return engine::AnimationCurve{Keyframe{0, 0, 2, 2}, Keyframe{1, 1, 0, 0}};
}

// The children are layered in the order they are made: disc, then ring, then the letter on top, so
// a selected letter stays readable. Disc and ring start inactive because a new letter is not
// selected. The LetterBox component must stay on the root, where AddWheel looks for it.
void BuildLetterBox(GameObject& root) {
    root.Transform().SetSizeDelta({LetterSide, LetterSide});
    auto& box = root.AddComponent<Ferlo::LetterBox>();
    box.letterAmntInCurve = PulseCurve();

    GameObject& disc = Kit::Stretched(root, "SelectBg");
    box.SelectBg = &Kit::Picture(disc, Kit::Shapes(root).Disc(int(LetterSide)), Color::White());
    disc.SetActive(false);

    GameObject& ring = Kit::Stretched(root, "SelectOutline");
    box.SelectOutline = &Kit::Picture(ring, Kit::Shapes(root).Ring(int(LetterSide), 7), Color::White());
    ring.SetActive(false);

    GameObject& letter = Kit::Stretched(root, "Letter");
    box.letterText = &Kit::Caption(letter, "", LetterFontSize, InkColor, true);
}

// A ring that widens and fades from the centre of the wheel.
void AddRipple(GameObject& wheel, Ferlo::LettersCircle& circle) {
    GameObject& waves = Kit::Placed(wheel, "WaterWaves", Kit::BottomCentre, {0, 0}, {0, 0});
    // Placed has anchored the object to the wheel's bottom edge; moving both anchors to the middle
    // while the offset stays zero puts it at the wheel's centre. The disc, the edge dots and the
    // shuffle halo are centred in the same way.
    waves.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& ps = waves.AddComponent<engine::ParticleSystem>();
    ps.maxParticles = 4;
    ps.duration = 0.6f;
    ps.looping = false;
    // Neither the start of the scene nor activation alone is meant to set the ripple off: it has
    // to be played each time, and without looping it ends after one run.
    ps.playOnAwake = false;
    ps.startLifetime = 0.6f;
    ps.startSpeed = {0, 0};
    ps.startSize = DiscDiameter;
    ps.startColor = engine::Gradient::Solid(Color::White());
    ps.rateOverTime = 0;
    // One particle at time zero and a rate of zero give a single ring per play. With no speed and
    // an emission shape of no size, it stays exactly at the centre.
    ps.bursts = {{0, 1}};
    ps.shape.scale = {0, 0, 0};
    ps.colorOverLifetime = engine::Gradient({}, {{0.6f, 0}, {0, 1}});
    // Multiplies the start size, so the ring grows from 0.75 * 620 = 465 to 1.15 * 620 = 713
    // across and ends outside the disc, while its opacity falls from 0.6 to nothing.
    ps.sizeOverLifetime = engine::AnimationCurve::Linear(0, 0.75f, 1, 1.15f);
    waves.AddComponent<engine::ParticleRenderer>().SetTexture(Kit::Shapes(wheel).Ring(256, 10));
    waves.SetActive(false);
    circle.waterWaves = &waves;
}

// Faint dots drifting out around the rim; drawn under the disc, so only those beyond its edge show.
void AddEdgeDots(GameObject& wheel, Ferlo::LettersCircle& circle) {
    GameObject& dots = Kit::Placed(wheel, "EdgeDots", Kit::BottomCentre, {0, 0}, {0, 0});
    dots.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& ps = dots.AddComponent<engine::ParticleSystem>();
    ps.maxParticles = 40;
    ps.duration = 4;
    ps.startLifetime = 4;
    ps.startSpeed = {4, 14};
    ps.startSize = 9;
    ps.startColor = engine::Gradient::Solid(Color{1, 1, 1, 0.6f});
    // Seven dots a second that live 4 seconds each make about 28 at a time, below the cap of 40.
    // If rate times lifetime rises above maxParticles, the cap starts to hold dots back.
    ps.rateOverTime = 7;
    // The emission area is 710 across, so it extends 45 past the disc's rim on each side.
    ps.shape.scale = {DiscDiameter + 90, DiscDiameter + 90, 1};
    // Dots fade in over the first 0.3 of their life and out over the last 0.3, so none pops into
    // view or vanishes at once.
    ps.colorOverLifetime = engine::Gradient({}, {{0, 0}, {1, 0.3f}, {1, 0.7f}, {0, 1}});
    dots.AddComponent<engine::ParticleRenderer>().SetTexture(Kit::Shapes(wheel).Disc(32));
    // They drift unasked, so they rest with reduced motion.
    dots.AddComponent<Ferlo::AmbientMotion>();
    circle.edgeDots = &dots;
}

// Builds the wheel in layers, from back to front: glow, edge dots, disc, ripple, selection line,
// letters. The glow is a sibling made before the wheel, the rest are the wheel's children, and the
// order of the calls below is what sets the layers; adding the dots after the disc, for example,
// would draw them over it.
Ferlo::LettersCircle& AddWheel(GameObject& area) {
    // At 760 across, the glow shows 70 beyond the rim all round.
    GameObject& glow = Kit::Placed(area, "WheelGlow", Kit::BottomCentre, {0, WheelCentreY},
                                   {DiscDiameter + 140, DiscDiameter + 140});
    Kit::Picture(glow, Kit::Shapes(area).Glow(256), DiscGlowColor);

    GameObject& wheel =
        Kit::Placed(area, "Wheel", Kit::BottomCentre, {0, WheelCentreY}, {DiscDiameter, DiscDiameter});
    auto& circle = wheel.AddComponent<Ferlo::LettersCircle>();
    circle.selectThreshold = 72;
    circle.lineTails = true;
    circle.letterColor = InkColor;
    circle.selectLetterColor = Color::White();
    circle.scaleDatas = {{3, 1.15f, 340}, {4, 1.1f, 390}, {5, 1.0f, 420}, {6, 0.95f, 440}, {7, 0.88f, 450}};

    AddEdgeDots(wheel, circle);
    // The disc receives the presses that start a selection; the letters above it let them through.
    GameObject& disc = Kit::Placed(wheel, "Disc", Kit::BottomCentre, {0, 0}, {DiscDiameter, DiscDiameter});
    disc.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Kit::Picture(disc, Kit::Shapes(wheel).Disc(int(DiscDiameter)), DiscColor).SetRaycastTarget(true);
    AddRipple(wheel, circle);

    GameObject& lineObject = Kit::Stretched(wheel, "Line");
    auto& line = lineObject.AddComponent<Ferlo::DrawLine>();
    line.density = 16;
    line.lineCircle = 10;
    line.drawCubicSpline = false;
    line.drawCubicSplinePoints = 30;
    // The line's rectangle covers the whole wheel and lies above the disc, so as a raycast target
    // it would take the presses that have to reach the disc.
    line.SetRaycastTarget(false);
    circle.line = &line;

    GameObject& letterTemplate = Ferlo::ObjectPool::CreateTemplate(wheel.Transform(), LetterBoxPrefab());
    letterTemplate.SetName("LetterTemplate");
    // GetComponent looks on the template's root, so this depends on BuildLetterBox adding the
    // LetterBox there.
    circle.letterTemplate = letterTemplate.GetComponent<Ferlo::LetterBox>();
    return circle;
}

// A round button beside the wheel: a light disc and an icon.
engine::Button& AddSideButton(GameObject& area, const char* name, float y, GameObject*& bgOut,
                              GameObject*& iconOut, const char* glyph) {
    // The root carries the Button but no picture. Disc and icon are separate children, returned
    // through bgOut and iconOut so that a caller can hand them on separately. `y` is the button's
    // centre above the area's bottom; the column is fixed.
    GameObject& root = Kit::Placed(area, name, Kit::BottomCentre, {SideButtonX, y}, {ButtonSide, ButtonSide});
    GameObject& bg = Kit::Stretched(root, "Bg");
    auto& disc = Kit::Picture(bg, Kit::Shapes(area).Disc(int(ButtonSide)), ButtonColor);
    // The disc is the button's pressable surface: the root has no graphic of its own to be hit.
    disc.SetRaycastTarget(true);
    GameObject& icon = Kit::Stretched(root, "Icon");
    Kit::Icon(icon, glyph, 62, InkColor);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&disc);
    bgOut = &bg;
    iconOut = &icon;
    return button;
}

// Its centre is 340 + 175 = 515 above the area's bottom. The wheel component handles its click,
// press and release and is given the halo, disc and icon, so the wheel must be built before this
// button.
engine::Button& AddShuffleButton(GameObject& area, Ferlo::LettersCircle& circle) {
    GameObject* bg = nullptr;
    GameObject* icon = nullptr;
    engine::Button& button =
        AddSideButton(area, "ShuffleButton", WheelCentreY + SideButtonOffsetY, bg, icon, ShuffleGlyph);
    // Press feedback: a soft halo while the button is held, under the disc.
    GameObject& halo = Kit::Placed(button.GetGameObject(), "LetterWaterWaves", Kit::BottomCentre, {0, 0},
                                   {ButtonSide + 60, ButtonSide + 60});
    halo.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The halo is made after the disc and icon and would cover them; as first sibling it is drawn
    // behind, and its 200 across leaves a rim of 30 visible around the 140 disc.
    halo.SetAsFirstSibling();
    Kit::Picture(halo, Kit::Shapes(area).Glow(128), Color{1, 1, 1, 0.7f});
    halo.SetActive(false);

    circle.shuffleBtn_Bg = bg;
    circle.shuffleIcon = icon;
    circle.letterWaterWaves = &halo;
    button.OnClick.AddListener(engine::Bind(circle, &Ferlo::LettersCircle::Shruff));
    button.OnPress.AddListener(engine::Bind(circle, &Ferlo::LettersCircle::OnShruffPressed));
    button.OnRelease.AddListener(engine::Bind(circle, &Ferlo::LettersCircle::OnShreffUp));
    return button;
}

// Its centre is 340 - 175 = 165 above the area's bottom. Placed measures the badge from the
// button's bottom edge while BadgeOffset counts from its centre, so half the button's side is
// added first: {0, 70} + {48, 46} gives {48, 116}.
Ferlo::ExtraWordBtn& AddExtraWordButton(GameObject& area, engine::Button*& buttonOut) {
    GameObject* bg = nullptr;
    GameObject* icon = nullptr;
    engine::Button& button =
        AddSideButton(area, "ExtraWordButton", WheelCentreY - SideButtonOffsetY, bg, icon, StarGlyph);
    GameObject& root = button.GetGameObject();
    auto& extra = root.AddComponent<Ferlo::ExtraWordBtn>();
    // The count sits on a small badge at the top right.
    GameObject& badge =
        Kit::Placed(root, "Badge", Kit::BottomCentre, Vector2{0, ButtonSide / 2} + BadgeOffset, {64, 64});
    Kit::Picture(badge, Kit::Shapes(area).Disc(64), PanelAccent);
    FollowThemeColor(badge, ThemeIds::Button);
    GameObject& num = Kit::Stretched(badge, "Num");
    extra.numTxt = &Kit::Caption(num, "0", 36, Color::White(), true);
    // Reads numTxt, so it has to come after the assignment above.
    badge.AddComponent<engine::LegibleScale>().SetText(extra.numTxt.Get());
    buttonOut = &button;
    return extra;
}

// The text of the pill, made by a template so that outcomes can fly copies of it.
engine::PrefabPtr PillTextPrefab() {
    return engine::MakePrefab(
        "SelectText", [](GameObject& root) { Kit::Caption(root, "", PillFontSize, Color::White(), true); });
}

// One letter flying from the pill into the grid; the gameplay controller clones it.
engine::PrefabPtr FlyingLetterPrefab() {
    return engine::MakePrefab("FlyTxt", [](GameObject& root) {
        root.Transform().SetSizeDelta({80, 100});
        // Uses the pill's font size, so a flying letter matches the letters it leaves behind.
        Kit::Caption(root, "", PillFontSize, Color::White(), true);
    });
}

// The SelectLetter component sits on the wide root and the visible pill is a child, so the pill
// can be switched off while the component stays active. The root is centred on PillY, and the
// pill's offset of half its height puts it in the root's middle.
Ferlo::SelectLetter& AddChosenLetters(GameObject& area) {
    GameObject& root = Kit::Placed(area, "ChoosedLetters", Kit::BottomCentre, {0, PillY}, {1080, PillHeight});
    auto& display = root.AddComponent<Ferlo::SelectLetter>();
    // An extra word arcs out to the left of the pill and drops into the count badge of its button.
    display.flyPathPoint = {-300, -80};
    // The same constant places the badge, so moving the badge moves the landing point with it.
    display.flyTargetOffset = BadgeOffset;

    GameObject& pill =
        Kit::Placed(root, "Letters", Kit::BottomCentre, {0, PillHeight / 2}, {PillHeight, PillHeight});
    auto& group = pill.AddComponent<engine::CanvasGroup>();
    // Starts by letting presses through to whatever is behind. The group overrules the raycast
    // target set on the background below, so both have to allow a press before the pill can be
    // tapped.
    group.SetBlocksRaycasts(false);
    display.bg = &Kit::Panel(pill, PanelAccent, PillHeight / 2);
    // Tappable when the display lets its canvas group block raycasts (tap to select).
    display.bg->SetRaycastTarget(true);
    auto& layout = pill.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetPadding({48, 48, 4, 4});
    layout.SetChildAlignment(engine::LayoutGroup::Alignment::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    auto& fitter = pill.AddComponent<engine::ContentSizeFitter>();
    // The width follows the word: a text 200 wide plus 48 of padding at each end makes a pill of
    // 296. The height stays at 116 because no vertical fit is set, and the corner radius of half
    // that height keeps the ends round.
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    GameObject& text = root.GetScene().Instantiate(PillTextPrefab(), &pill);
    display.selectTxt = text.GetComponent<engine::Text>();
    display.lettersObj = &pill;
    pill.SetActive(false);

    // Parented to the root rather than the pill, so the pill's layout group does not arrange it
    // and hiding the pill does not hide it.
    GameObject& fly = root.GetScene().Instantiate(FlyingLetterPrefab(), &root);
    fly.SetActive(false);
    display.flyTxt = &fly.Transform();
    return display;
}

// The dimming mask is made before the panel so that it lies behind it. Both start inactive and are
// handed to the display, which also receives the click on the continue button.
void AddExtraWordPanel(GameObject& overlay, Ferlo::SelectLetter& display) {
    GameObject& mask = Kit::Stretched(overlay, "ExtraWordMask");
    display.mask = &Kit::Picture(mask, nullptr, Color{0, 0, 0, 0.5f});
    // While the mask is active it catches presses meant for the screen beneath it.
    display.mask->SetRaycastTarget(true);
    mask.SetActive(false);

    GameObject& panel = Kit::Child(overlay, "HintFindExtraWord");
    // Placed beside the waiting word as it shows, so the word stays in sight.
    panel.Transform().SetAnchoredPosition({0, 220});
    panel.Transform().SetSizeDelta({880, 600});
    panel.AddComponent<engine::CanvasGroup>();
    Kit::Panel(panel, Color::White(), 48).SetRaycastTarget(true);
    // Starts at zero width and height, so activating the panel is not enough to show it: its scale
    // has to be raised too.
    panel.Transform().SetLocalScale({0, 0, 1});

    GameObject& title = Kit::Placed(panel, "Title", Kit::BottomCentre, {0, 510}, {800, 90});
    Kit::Caption(title, "Extra words", 60, InkColor, true);
    GameObject& body = Kit::Placed(panel, "Body", Kit::BottomCentre, {0, 330}, {760, 240});
    engine::Text& bodyText = Kit::Caption(body,
                                          "Real words that are not on the board count as extra words. "
                                          "Each one pays 10 coins when you finish the level.",
                                          40, InkColor, false);
    // The explanation is far longer than one line of its 760-wide box, so it has to wrap to stay
    // inside the panel.
    bodyText.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);

    GameObject& go = Kit::Placed(panel, "ContinueButton", Kit::BottomCentre, {0, 110}, {420, 130});
    auto& goBg = Kit::Panel(go, PanelAccent, 40);
    goBg.SetRaycastTarget(true);
    FollowThemeColor(go, ThemeIds::Button);
    GameObject& goLabel = Kit::Stretched(go, "Label");
    Kit::Caption(goLabel, "Continue", 48, Color::White(), true);
    auto& button = go.AddComponent<engine::Button>();
    button.SetTargetGraphic(&goBg);
    button.OnClick.AddListener(engine::Bind(display, &Ferlo::SelectLetter::OnContinueBtnClick));
    panel.SetActive(false);
    display.hintFindExtraWordTEXT = &panel.Transform();
}

}  // namespace

engine::PrefabPtr LetterBoxPrefab() {
    return engine::MakePrefab("Letter", BuildLetterBox);
}

// The steps depend on each other: the shuffle button needs the finished wheel, and the explanation
// panel needs the display. The batch is a scope object declared first, so it spans everything
// built here until the function returns.
Wheel BuildWheel(GameObject& wheelArea, GameObject& overlay) {
    engine::Scene::LoadBatch batch(wheelArea.GetScene());
    Wheel parts;
    parts.choosedLetters = &AddChosenLetters(wheelArea);
    parts.wheel = &AddWheel(wheelArea);
    parts.shuffleButton = &AddShuffleButton(wheelArea, *parts.wheel);
    // The call also fills parts.extraWordButton through its reference parameter.
    parts.extraWordBtn = &AddExtraWordButton(wheelArea, parts.extraWordButton);
    // Set here rather than in AddChosenLetters because the button did not exist yet. It gives the
    // display the object that flying extra words head for.
    parts.choosedLetters->extraBtn = &parts.extraWordBtn->Transform();
    AddExtraWordPanel(overlay, *parts.choosedLetters);
    // The pill shows the selection as it changes, in the wheel's colour.
    parts.wheel->OnSelectedLettersUpdated.AddListener(
        engine::Bind(parts.choosedLetters, &Ferlo::SelectLetter::SetSelectLetter));
    // With tap to select, a tap on the pill submits the word.
    parts.choosedLetters->OnTapped.AddListener(
        engine::Bind(*parts.wheel, &Ferlo::LettersCircle::SubmitSelection));
    return parts;
}

}  // namespace scene
