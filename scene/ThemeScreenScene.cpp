/*
 * Builds the theme list screen and the card it repeats. BuildThemeScreen takes a ready scrolling
 * list, adds the heading and a two-column grid, and gives the ThemeScreen component the container
 * and a card template to work with. BuildListItem makes that card and stores pointers to its
 * border, picture, name and lock in ThemeListItem, so the theme's own texts and picture are still
 * placeholders here.
 */
#include "scene/ThemeScreenScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Pool/ObjectPool.h"
#include "game/Theme/ThemeListItem.h"
#include "game/Theme/ThemeScreen.h"
#include "scene/GameScreen.h"
#include "scene/SceneKit.h"
#include "scene/SelectionListScene.h"
#include "scene/ThemePictures.h"
#include "scene/ThemeScene.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr Vector2 CardSize{468, 620};
constexpr float CardRadius = 44;
constexpr float BorderWidth = 10;
constexpr Vector2 PictureSize = ListPictureShown(420);
constexpr float PictureInset = 24;
constexpr Color LockShade{0.02f, 0.03f, 0.08f, 0.5f};
// Transparent rather than absent: the border's width stays reserved, so a card keeps its layout
// when it is selected.
constexpr Color NormalBorder{1, 1, 1, 0};

// Everything sits under one Locked object, stored in the item, so switching that object off
// removes shade, padlock and price together. The shade is added first and so lies beneath the
// rest.
void AddLock(GameObject& picture, Bramwick::ThemeListItem& item) {
    GameObject& locked = Kit::Stretched(picture, "Locked");
    Kit::Picture(locked, nullptr, LockShade);
    GameObject& icon = Kit::Placed(locked, "LockIcon", Kit::Centre, {0, 40}, {140, 140});
    Kit::Icon(icon, Kit::LockGlyph, 110, Color::White());
    GameObject& price = Kit::Placed(locked, "Price", Kit::BottomCentre, {0, 70}, {250, 92});
    Kit::Panel(price, Kit::DarkBadge, 46);
    GameObject& coin = Kit::Placed(price, "Coin", {0, 0.5f}, {48, 0}, {64, 64});
    Kit::Picture(coin, Kit::Shapes(price).Coin(64), Color::White());
    GameObject& amount = Kit::Stretched(price, "Amount");
    amount.Transform().SetOffsetMin({88, 0});
    amount.Transform().SetOffsetMax({-22, 0});
    item.coinsAmountText = &Kit::Label(amount, "0", 48, Color::White(), true);
    item.lockedContainer = &locked;
}

void BuildListItem(GameObject& root) {
    root.Transform().SetSizeDelta(CardSize);
    auto& item = root.AddComponent<Bramwick::ThemeListItem>();
    item.borderImage = &Kit::Panel(root, NormalBorder, CardRadius);
    item.borderNormalColor = NormalBorder;
    item.borderSelectedColor = Kit::Gold;

    GameObject& face = Kit::Stretched(root, "Face");
    face.Transform().SetOffsetMin({BorderWidth, BorderWidth});
    face.Transform().SetOffsetMax({-BorderWidth, -BorderWidth});
    // An inner radius of 44 - 10 = 34 keeps the border equally wide round the corners.
    engine::Image& faceImage = Kit::Panel(face, Kit::PanelFace, CardRadius - BorderWidth);
    faceImage.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&faceImage);

    // The picture is about 479 high, so its centre lies 24 + 240, about 264, below the card's top
    // edge. The side margins, (468 - 420) / 2, are 24 as well.
    GameObject& picture =
        Kit::Placed(root, "Picture", {0.5f, 1}, {0, -PictureInset - PictureSize.y / 2}, PictureSize);
    item.themeImage = &Kit::Picture(picture, nullptr, Color::White());
    AddLock(picture, item);

    GameObject& name = Kit::Placed(root, "Name", Kit::BottomCentre, {0, 58}, {CardSize.x - 40, 80});
    item.themeNameText = &Kit::Label(name, "", 48, Kit::Ink, true);
    item.themeNameText->SetResizeTextForBestFit(true);
    item.themeNameText->SetResizeTextSizes(32, 48);
}

// The -60 and 360 repeat the title offset and width of the top bar, so the heading lines up
// sideways with its titles.
void AddHeading(GameObject& screen) {
    // In the top bar's band, between the back button and the coin counter (the bar shows no title here).
    GameObject& heading =
        Kit::Placed(screen, "Heading", {0.5f, 1}, {-60, -GameScreen::TopBarHeight / 2}, {360, 110});
    Kit::Label(heading, "THEMES", 64, Color::White(), true);
    FollowThemeColor(heading, ThemeIds::BackgroundText);
}

}  // namespace

engine::PrefabPtr ThemeListItemPrefab() {
    return engine::MakePrefab("ThemeListItem", BuildListItem);
}

Bramwick::ThemeScreen& BuildThemeScreen(GameObject& screens) {
    SelectionList list = ScrollingListScreen(screens, "ThemeScreen");
    GameObject& root = *list.root;
    AddHeading(root);
    GameObject& content = list.content->GetGameObject();
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(CardSize);
    grid.SetSpacing({36, 36});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    grid.SetChildAlignment(engine::LayoutGroup::Alignment::UpperCenter);
    grid.SetPadding({0, 0, 30, 120});
    // The fitter makes the content as tall as its rows, which gives the list its scrolling range;
    // nine themes fill five rows.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    auto& screen = root.AddComponent<Bramwick::ThemeScreen>();
    // The template hangs from the screen root and not from the grid's content, so that it is no
    // cell of the grid.
    screen.themeListItemTemplate =
        &Ferlo::ObjectPool::CreateTemplate(root.Transform(), ThemeListItemPrefab());
    screen.themeListContainer = list.content;
    return screen;
}

}  // namespace scene
