#include "scene/SelectionListScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Manager/LevelLetterPreview.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/LevelPrev.h"
#include "game/UI/LockedNotice.h"
#include "game/UI/PackItemUI.h"
#include "game/UI/UIAnimation.h"
#include "scene/GameScreen.h"
#include "scene/SceneKit.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr float ChapterRowHeight = 140;
constexpr float MarkSide = 96;
constexpr Vector2 TileSize{300, 300};
constexpr const char* NextLevelAnimationId = "next_level";
constexpr Color LockedFace{0.78f, 0.8f, 0.86f, 1};
// The letter preview: a small disc in the middle of the tile's lower part.
constexpr float PreviewY = -45;
constexpr float PreviewDisc = 176;
constexpr float PackColumnWidth = 1080;
constexpr Color PreviewDiscFace{0.88f, 0.9f, 0.95f, 1};

// Rows out of reach are a cooler grey, light enough for their text to stay readable.
engine::Button::ColorBlock LockedTint() {
    // Only the disabled colour is changed; the other states keep the defaults of ColorBlock.
    engine::Button::ColorBlock colors;
    colors.disabled = {0.84f, 0.86f, 0.92f, 1};
    return colors;
}

// Makes an object as high as its layout asks for. Without it the level grid's content would keep
// the zero height that ListScreen gives it.
void FitHeight(GameObject& object) {
    object.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
}

// The skeleton shared by the list screens. The content starts with no height and no layout, so the
// caller has to add what arranges its children.
SelectionList ListScreen(GameObject& screens, const char* name) {
    SelectionList list;
    GameObject& root = Kit::Stretched(screens, name);
    list.root = &root;
    GameObject& viewport = Kit::Stretched(root, "Scroll");
    // Measured from its top, so a content position reads as how far the list is scrolled.
    viewport.Transform().SetPivot({0.5f, 1});
    // The list fills the screen except for the height of the top bar, which stays free above it.
    viewport.Transform().SetOffsetMin({0, 0});
    viewport.Transform().SetOffsetMax({0, -GameScreen::TopBarHeight});
    // Invisible, but it takes the drags that start between rows.
    viewport.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    // Clips rows that scroll past the viewport, which would otherwise show behind the top bar.
    viewport.AddComponent<engine::RectMask>();
    GameObject& content = Kit::Child(viewport, "Content");
    auto& t = content.Transform();
    // Anchors along the whole upper edge, with the pivot there too, keep the content as wide as
    // the viewport and let it grow downwards.
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, 0});
    list.content = &t;
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    scroll.SetContent(&t);
    return list;
}

// An invisible cover over the whole item, shown while it is locked, so a tap anywhere on it hears why.
Ferlo::LockedNotice& LockedCover(GameObject& item) {
    GameObject& cover = Kit::Stretched(item, "LockedCover");
    // Picture turns presses off, so the cover has to take them back; otherwise taps would go
    // through to the item's button.
    Kit::Picture(cover, nullptr, Color{1, 1, 1, 0}).SetRaycastTarget(true);
    cover.SetActive(false);
    return cover.AddComponent<Ferlo::LockedNotice>();
}

// A mark at the row's right end: a disc with an icon.
GameObject& Mark(GameObject& row, const char* name, const char* glyph, Color face, Color ink) {
    // The disc is 96 wide and its centre lies 86 from the right edge, so it covers 38 to 134 units
    // from there. The row's texts end at 160 and stay clear of it.
    GameObject& mark = Kit::Placed(row, name, {1, 0.5f}, {-86, 0}, {MarkSide, MarkSide});
    Kit::Picture(mark, row.GetScene().Service<engine::ShapeTextures>().Disc(int(MarkSide)), face);
    GameObject& icon = Kit::Stretched(mark, "Icon");
    Kit::Icon(icon, glyph, 44, ink);
    return mark;
}

void BuildPackRow(GameObject& root) {
    Kit::Column(root, 14);
    auto& pack = root.AddComponent<Ferlo::PackItemUI>();
    GameObject& title = Kit::Child(root, "Title");
    title.AddComponent<engine::LayoutElement>().SetPreferredHeight(100);
    pack.displayTitle = &Kit::Label(title, "", 56, Color::White(), true, engine::TextAnchor::LowerLeft);
    GameObject& chapters = Kit::Child(root, "Chapters");
    // The inner column's height feeds the outer one, so a pack grows with its chapters. Three
    // chapter rows take 3 x 140 + 2 x 14 = 448 units, and with the title and the gap the pack
    // needs 100 + 14 + 448 = 562.
    Kit::Column(chapters, 14);
    pack.chapterListContent = &chapters.Transform();
}

void BuildChapterRow(GameObject& root) {
    root.AddComponent<engine::LayoutElement>().SetPreferredHeight(ChapterRowHeight);
    engine::Image& face = Kit::Panel(root, Kit::PanelFace, 34);
    face.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    button.SetColors(LockedTint());
    auto& chapter = root.AddComponent<Ferlo::ChapterUI>();

    GameObject& strip = Kit::Placed(root, "Strip", {0, 0.5f}, {34, 0}, {16, 92});
    chapter.colorGraphic.emplace_back(&Kit::Panel(strip, Color::White(), 8));

    GameObject& title = Kit::Stretched(root, "Title");
    title.Transform().SetOffsetMin({72, ChapterRowHeight / 2 - 6});
    title.Transform().SetOffsetMax({-160, -14});
    chapter.chapterTitle = &Kit::Label(title, "", 46, Kit::Ink, true, engine::TextAnchor::MiddleLeft);
    GameObject& range = Kit::Stretched(root, "Levels");
    range.Transform().SetOffsetMin({72, 16});
    range.Transform().SetOffsetMax({-160, -ChapterRowHeight / 2 - 4});
    chapter.levelsId = &Kit::Label(range, "", 40, Kit::SoftInk, false, engine::TextAnchor::MiddleLeft);

    GameObject& start = Mark(root, "Playable", Kit::PlayGlyph, Color::White(), Color::White());
    chapter.colorGraphic.emplace_back(start.GetComponent<engine::Image>());
    GameObject& done = Mark(root, "Completed", Kit::CheckGlyph, Color::White(), Color::White());
    chapter.colorGraphic.emplace_back(done.GetComponent<engine::Image>());
    GameObject& lock = Mark(root, "Locked", Kit::LockGlyph, LockedFace, Kit::Ink);
    chapter.startIc = &start;
    chapter.completeIc = &done;
    chapter.lockIc = &lock;
    chapter.lockNotice = &LockedCover(root);
}

// The next level to play swells and settles, over and over.
void AddPulse(GameObject& tile, Ferlo::UIAnimation::Type type) {
    auto& pulse = tile.AddComponent<Ferlo::UIAnimation>();
    pulse.id = NextLevelAnimationId;
    pulse.type = type;
    pulse.loopType = Ferlo::UIAnimation::LoopType::Reverse;
    pulse.style = Ferlo::UIAnimation::Style::EaseOut;
    pulse.duration = 0.7f;
    pulse.fromValue = 1;
    pulse.toValue = 1.07f;
}

void BuildLevelTile(GameObject& root) {
    root.Transform().SetSizeDelta(TileSize);
    engine::Image& face = Kit::Panel(root, Kit::PanelFace, 40);
    face.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    button.SetColors(LockedTint());
    auto& tile = root.AddComponent<Ferlo::LevelPrev>();
    tile.currLevelAnimateId = NextLevelAnimationId;
    AddPulse(root, Ferlo::UIAnimation::Type::ScaleX);
    AddPulse(root, Ferlo::UIAnimation::Type::ScaleY);

    GameObject& band = Kit::Stretched(root, "Band");
    band.Transform().SetOffsetMin({14, TileSize.y - 96});
    band.Transform().SetOffsetMax({-14, -18});
    tile.colorGraphics.emplace_back(&Kit::Panel(band, Color::White(), 30));
    GameObject& title = Kit::Stretched(band, "Title");
    tile.titleText = &Kit::Label(title, "", 40, Color::White(), true);

    // The level's letters on a small wheel, as the puzzle screen will show them.
    GameObject& wheel = Kit::Placed(root, "Wheel", Kit::Centre, {0, PreviewY}, {PreviewDisc, PreviewDisc});
    Kit::Picture(wheel, Kit::Shapes(root).Disc(int(PreviewDisc)), PreviewDiscFace);
    GameObject& preview =
        Kit::Placed(root, "Letters", Kit::Centre, {0, PreviewY}, {PreviewDisc, PreviewDisc});
    auto& letters = preview.AddComponent<Ferlo::LevelLetterPreview>();
    Kit::Style(letters, "", 48, Kit::Ink, true);
    letters.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    letters.SetRadius(50);
    tile.levelPrevText = &letters;
    // More letters stand on a wider circle in a smaller size, so the widest capitals never touch.
    tile.letterPrevSettings = {{3, 44, 56, PreviewY},
                               {4, 48, 50, PreviewY},
                               {5, 52, 44, PreviewY},
                               {6, 55, 40, PreviewY},
                               {7, 57, 36, PreviewY}};

    // A completed level carries a tick tucked into its corner, clear of the letters' disc.
    GameObject& done = Kit::Placed(root, "Completed", {1, 0}, {-36, 36}, {56, 56});
    tile.colorGraphics.emplace_back(&Kit::Picture(done, Kit::Shapes(root).Disc(56), Color::White()));
    GameObject& tick = Kit::Stretched(done, "Icon");
    Kit::Icon(tick, Kit::CheckGlyph, 32, Color::White());
    tile.completeFlag = &done;

    GameObject& lock = Kit::Stretched(root, "Lock");
    lock.Transform().SetOffsetMin({18, 18});
    lock.Transform().SetOffsetMax({-18, -104});
    Kit::Panel(lock, LockedFace, 30);
    GameObject& icon = Kit::Stretched(lock, "Icon");
    Kit::Icon(icon, Kit::LockGlyph, 80, Kit::SoftInk);
    tile.lockFlag = &lock;
    tile.lockNotice = &LockedCover(root);
}

}  // namespace

// Offers the bare skeleton outside this file, where ListScreen itself cannot be reached. The
// content still needs a layout from the caller.
SelectionList ScrollingListScreen(GameObject& screens, const char* name) {
    return ListScreen(screens, name);
}

SelectionList BuildPackScreen(GameObject& screens) {
    SelectionList list = ListScreen(screens, "PackScreen");
    GameObject& content = list.content->GetGameObject();
    // A column as wide as the reference screen, centred, as the level grid and the theme list are: in a
    // wide window the rows do not run from edge to edge.
    list.content->SetAnchors({0.5f, 1}, {0.5f, 1});
    list.content->SetSizeDelta({PackColumnWidth, 0});
    // A catalogue may hold a hundred packs: rows exist for the ones in view and a screen's height around
    // them.
    auto& rows = content.AddComponent<engine::RecyclingList>();
    rows.viewport = content.Transform().Parent();
    rows.spacing = 24;
    rows.padding = {48, 48, 10, 120};
    rows.margin = 960;
    return list;
}

SelectionList BuildLevelScreen(GameObject& screens) {
    SelectionList list = ListScreen(screens, "LevelScreen");
    GameObject& content = list.content->GetGameObject();
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(TileSize);
    grid.SetSpacing({36, 36});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three tiles and two gaps take 3 x 300 + 2 x 36 = 972 units across; a fourth column would
    // need 1308.
    grid.SetConstraintCount(3);
    grid.SetChildAlignment(engine::LayoutGroup::Alignment::UpperCenter);
    grid.SetPadding({0, 0, 40, 120});
    FitHeight(content);
    return list;
}

// AddGameUI turns this prefab and the two after it into pool templates, kept under the selection
// UI's object.
engine::PrefabPtr PackRowPrefab() {
    return engine::MakePrefab("PackRow", BuildPackRow);
}

engine::PrefabPtr ChapterRowPrefab() {
    return engine::MakePrefab("ChapterRow", BuildChapterRow);
}

engine::PrefabPtr LevelTilePrefab() {
    return engine::MakePrefab("LevelTile", BuildLevelTile);
}

}  // namespace scene
