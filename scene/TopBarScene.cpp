/*
 * Builds the strip along the top edge out of SceneKit pieces and returns raw pointers to the parts
 * that other code shows, hides or writes to. The strip hangs in a stretched object that carries
 * the safe-area adjuster, so its content follows that object's rectangle. Buttons, titles and
 * counter are anchored to the left edge, the centre and the right edge, so a wider screen widens
 * the gaps between them.
 */
#include "scene/TopBarScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/UI/AdjustRectForSafeArea.h"
#include "scene/CounterStyle.h"
#include "scene/GameScreen.h"
#include "scene/SceneKit.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr float ButtonSide = 126;
constexpr Vector2 Left{0, 0.5f};
constexpr Vector2 Right{1, 0.5f};
constexpr Color ButtonFace{1, 1, 1, 0.86f};
// The titles sit between the left buttons and the coin counter, clear of both: at the reference width the
// book button ends 303 from the left edge and the counter starts 416 from the right.
constexpr Vector2 TitleCentre{-50, 0};
// With the centre shifted 50 to the left, a 330-wide title reaches from 215 left of the bar's
// middle to 115 right of it.
constexpr Vector2 TitleSize{330, 150};

// The box is one line high, 1.4 times the font size. Best fit may shrink a long text to two thirds
// of the size, in whole numbers: 56 goes down to 37. The title comes back inactive, so filling in
// its text is not enough to show it.
engine::Text& Title(GameObject& bar, const char* name, Vector2 offset, int size, Color color, bool bold) {
    GameObject& title =
        Kit::Placed(bar, name, {0.5f, 0.5f}, TitleCentre + offset, {TitleSize.x, size * 1.4f});
    engine::Text& text = Kit::Label(title, "", size, color, bold);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextSizes(size * 2 / 3, size);
    title.SetActive(false);
    return text;
}

}  // namespace

TopBar BuildTopBar(GameObject& topBarLayer) {
    TopBar bar;
    GameObject& safe = Kit::Stretched(topBarLayer, "SafeArea");
    safe.AddComponent<Ferlo::AdjustRectForSafeArea>();
    GameObject& root = Kit::Child(safe, "Bar");
    root.Transform().SetAnchors({0, 1}, {1, 1});
    root.Transform().SetPivot({0.5f, 1});
    root.Transform().SetSizeDelta({0, GameScreen::TopBarHeight});
    bar.root = &root;

    bar.back =
        &Kit::IconButton(root, "BackButton", Left, {96, 0}, ButtonSide, Kit::BackGlyph, ButtonFace, Kit::Ink);
    bar.note = &Kit::IconButton(root, "NoteButton", Left, {240, 0}, ButtonSide, Kit::BookGlyph, ButtonFace,
                                Kit::Ink);
    bar.back->GetGameObject().SetActive(false);
    bar.note->GetGameObject().SetActive(false);
    bar.settings = &Kit::IconButton(root, "SettingsButton", Right, {-96, 0}, ButtonSide, Kit::SettingsGlyph,
                                    ButtonFace, Kit::Ink);

    bar.levelText = &Title(root, "LevelText", {0, 0}, 56, Color::White(), true);
    // Pack and chapter stand one above the other around the spot where the level title is centred,
    // so the level title would overlap them if shown together.
    bar.packText = &Title(root, "PackText", {0, 26}, 46, Color::White(), true);
    bar.chapterText = &Title(root, "ChapterText", {0, -30}, 40, {1, 1, 1, 0.86f}, false);

    GameObject& counter = Kit::Placed(root, "Coins", Right, {-296, 0}, {240, 96});
    Kit::Badge(counter, 48);
    GameObject& coin = Kit::Placed(counter, "CoinIcon", Left, {44, 0}, {76, 76});
    Kit::Picture(coin, topBarLayer.GetScene().Service<engine::ShapeTextures>().Coin(76), Color::White());
    bar.coinIcon = &coin.Transform();
    GameObject& amount = Kit::Stretched(counter, "Amount");
    // The coin's right edge is at 44 + 38 = 82, so the number's box starts 6 beyond it.
    amount.Transform().SetOffsetMin({88, 0});
    amount.Transform().SetOffsetMax({-20, 0});
    bar.coinsAmount = &CounterStyle::Apply(Kit::Label(amount, "0", 48, Color::White(), true));
    return bar;
}

}  // namespace scene
