#include "scene/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Bind.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegibleScale.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/TapCatcher.h"
#include "scene/GameScreenLayout.h"
#include "scene/GuideScene.h"
#include "scene/Palette.h"
#include "scene/SceneKit.h"
#include "scene/SoundScene.h"
#include "scene/WheelAreaLayout.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr float ColumnX = WheelAreaLayout::SideColumnX;
constexpr float RowCentreY = WheelAreaLayout::WheelCentreY;
constexpr float RowStep = WheelAreaLayout::SideRowStep;
constexpr float ButtonSide = WheelAreaLayout::SideButtonSide;
constexpr int IconSize = 62;
constexpr Vector2 PriceBadgeSize{116, 50};
constexpr float PriceBadgeY = -60;  // from the button's centre
constexpr float PillY = WheelAreaLayout::PillY;

// Icon font code points.
constexpr const char* LightbulbGlyph = "\xEF\x83\xAB";  // U+F0EB
constexpr const char* MagicGlyph = "\xEF\x83\x90";      // U+F0D0
constexpr const char* ListGlyph = "\xEF\x83\x8A";       // U+F0CA

// A target: a ring around a dot, white so the targeted-hint state can tint it.
engine::TexturePtr TargetTexture() {
    constexpr int Side = 128;
    return engine::ShapeTextures::Shape(Side, Side, "target-hint", [](Vector2 p) {
        const float d = p.Magnitude();
        const float ring = std::abs(d - 44) - 9;
        const float dot = d - 17;
        return std::min(ring, dot);
    });
}

// A light disc with an icon; the disc takes the presses.
engine::Button& RoundButton(GameObject& parent, const char* name, Vector2 position) {
    GameObject& root = Kit::Placed(parent, name, Kit::BottomCentre, position, {ButtonSide, ButtonSide});
    GameObject& bg = Kit::Stretched(root, "Bg");
    auto& disc = Kit::Picture(bg, Kit::Shapes(parent).Disc(int(ButtonSide)), Palette::ButtonFace);
    disc.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&disc);
    AddClickSound(root);
    return button;
}

void GlyphIcon(GameObject& button, const char* glyph) {
    Kit::Icon(Kit::Stretched(button, "Icon"), glyph, IconSize, Palette::Ink);
}

// A dark badge under the button: a coin and the price.
engine::Text& PriceBadge(GameObject& button) {
    GameObject& badge = Kit::Child(button, "Price");
    auto& t = badge.Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetAnchoredPosition({0, PriceBadgeY});
    t.SetSizeDelta(PriceBadgeSize);
    Kit::Badge(badge, PriceBadgeSize.y / 2, Palette::PriceBadge);

    GameObject& coin = Kit::Child(badge, "Coin");
    coin.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    coin.Transform().SetAnchoredPosition({28, 0});
    coin.Transform().SetSizeDelta({34, 34});
    Kit::Picture(coin, Kit::Shapes(button).Coin(34), Color::White());

    GameObject& amount = Kit::Child(badge, "Amount");
    amount.Transform().Stretch();
    amount.Transform().SetOffsetMin({46, 0});
    amount.Transform().SetOffsetMax({-8, 0});
    engine::Text& price = Kit::Caption(amount, "0", 34, Color::White(), true);
    badge.AddComponent<engine::LegibleScale>().SetText(&price);
    return price;
}

// The targeted hint's icon is a picture, so its state can tint it.
engine::Image& TargetIcon(GameObject& button) {
    GameObject& icon = Kit::Child(button, "Icon");
    icon.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon.Transform().SetSizeDelta({IconSize * 1.15f, IconSize * 1.15f});
    return Kit::Picture(icon, TargetTexture(), Palette::Ink);
}

// A hint button: its icon (a glyph, or the target picture when `glyph` is null) and its price badge.
HintButton AddHint(GameObject& area, const char* name, float y, const char* glyph, engine::Image** picture) {
    HintButton hint;
    hint.button = &RoundButton(area, name, {ColumnX, y});
    GameObject& button = hint.button->GetGameObject();
    if (glyph) {
        GlyphIcon(button, glyph);
    } else {
        *picture = &TargetIcon(button);
    }
    hint.price = &PriceBadge(button);
    return hint;
}

// "Tap a cell": shown over the pill while a targeted hint waits; it lets every press through.
GameObject& AddTargetHintNote(GameObject& area) {
    GameObject& note = Kit::Placed(area, "TargetHintOverlay", Kit::BottomCentre, {0, PillY}, {660, 96});
    Kit::Panel(note, Palette::PriceBadge, 48);
    GameObject& text = Kit::Stretched(note, "Text");
    Kit::Caption(text, "Tap a cell to reveal its letter", 38, Color::White(), true);
    note.SetActive(false);
    return note;
}

}  // namespace

GameScreen GameScreen::Build(GameObject& screen, GameObject& overlay) {
    engine::Scene::LoadBatch batch(screen.GetScene());
    GameScreen parts;
    parts.root = &screen;

    // Both halves get their rectangles from the layout, for the screen's shape, before anything is built in
    // them.
    auto& layout = screen.AddComponent<GameScreenLayout>();
    GameObject& board = Kit::Child(screen, "BoardArea");
    GameObject& wheel = Kit::Child(screen, "WheelArea");
    layout.boardArea = &board;
    layout.wheelArea = &wheel;
    layout.Apply();
    parts.boardArea = &board;
    parts.boards = BuildBoards(board);
    parts.wheelArea = &wheel;
    parts.wheel = BuildWheel(wheel, overlay);
    // Behind everything of the screen, it takes the presses nothing else does: with tap to select, a tap
    // there calls off the word being tapped.
    GameObject& outside = Kit::Stretched(screen, "TapOutsideWheel");
    outside.SetAsFirstSibling();
    outside.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    if (Ferlo::LettersCircle* letters = parts.wheel.wheel) {
        outside.AddComponent<Ferlo::TapCatcher>().OnTapped.AddListener(
            engine::Bind(letters, &Ferlo::LettersCircle::CancelSelection));
    }
    for (engine::Button* button : {parts.wheel.shuffleButton, parts.wheel.extraWordButton}) {
        if (button) {
            AddClickSound(button->GetGameObject());
        }
    }

    parts.hints[Single] = AddHint(wheel, "SingleHintButton", RowCentreY + RowStep, LightbulbGlyph, nullptr);
    parts.hints[Targeted] = AddHint(wheel, "TargetHintButton", RowCentreY, nullptr, &parts.targetHintIcon);
    parts.hints[Multiple] = AddHint(wheel, "MultiHintButton", RowCentreY - RowStep, MagicGlyph, nullptr);

    parts.foundWordsButton = &RoundButton(wheel, "FoundWordsButton", {-ColumnX, RowCentreY});
    GlyphIcon(parts.foundWordsButton->GetGameObject(), ListGlyph);
    parts.targetHintOverlay = &AddTargetHintNote(wheel);
    parts.finishedBoardNextButton =
        &Kit::TextButton(wheel, "FinishedBoardNextButton", Kit::BottomCentre, {0, PillY}, {660, 140},
                         Kit::Action, "PLAY LEVEL 2", Color::White(), 54);
    parts.finishedBoardNextButton->GetGameObject().SetActive(false);

    GameObject& effects = Kit::Stretched(screen, "Effects");
    parts.effects = &effects;
    parts.wheelEffects = &Kit::Child(effects, "WheelEffects");
    layout.wheelEffects = parts.wheelEffects;
    layout.Apply();
    BuildGuides(parts, screen);
    return parts;
}

}  // namespace scene
