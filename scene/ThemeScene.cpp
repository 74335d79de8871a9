/*
 * Turns a table of looks, a few colours and a price each, into the themes of the ThemeManager, and
 * ties objects on screen to the current theme. ThemeTable expands every look into a list of items,
 * pictures included, while ThemeItemIds names those items by position, so the two lists must keep
 * the same order and length. The Follow functions attach components that carry an item id, which
 * is how an object is linked to its part of the theme.
 */
#include "scene/ThemeScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/fx/Gradient.h"
#include "engine/ui/Image.h"
#include "game/Theme/ThemeColorBehaviour.h"
#include "game/Theme/ThemeColorHandler.h"
#include "game/Theme/ThemeImageBehaviour.h"
#include "game/Theme/ThemeTemplateBehaviour.h"
#include "scene/DecorationsScene.h"
#include "scene/ThemePictures.h"

namespace scene {

namespace {

using Bramwick::Theme;
using Bramwick::ThemeItem;
using Bramwick::ThemeManager;
using engine::Color;
using engine::Gradient;

constexpr Color White{1, 1, 1, 1};
constexpr int None = ThemeLook::NoDecorations;

// Every background is dark enough for white text on it, and every cell and button colour for white letters,
// to stay above 4.5:1 (the theme table test holds them to it).
const ThemeLook Looks[] = {
    {"Default",
     0,
     None,
     {0.2f, 0.44f, 0.8f, 1},
     {0.24f, 0.36f, 0.64f, 1},
     {0.09f, 0.12f, 0.29f, 1},
     {0.72f, 0.85f, 1, 1},
     White,
     {0.2f, 0.44f, 0.8f, 1}},
    {"Autumn", 500, 0, Color::FromHex(0xB8501F), Color::FromHex(0x8A3B1C), Color::FromHex(0x2E1410),
     Color::FromHex(0xFFC66E), White, Color::FromHex(0xB8501F)},
    {"Circles", 500, 1, Color::FromHex(0x7B4FC9), Color::FromHex(0x4A2C7A), Color::FromHex(0x1C1035),
     Color::FromHex(0xE0C7FF), White, Color::FromHex(0x7B4FC9)},
    {"Connections", 750, 2, Color::FromHex(0x187880), Color::FromHex(0x135F6B), Color::FromHex(0x08232B),
     Color::FromHex(0x9AF3F0), White, Color::FromHex(0x187880)},
    {"Night", 750, 3, Color::FromHex(0x3F51B5), Color::FromHex(0x1A2147), Color::FromHex(0x05070F),
     Color::FromHex(0xFFF3B0), White, Color::FromHex(0x3F51B5)},
    {"Phases", 1000, 4, Color::FromHex(0xC2417A), Color::FromHex(0x6E2A5C), Color::FromHex(0x1F0F24),
     Color::FromHex(0xFFC2DD), White, Color::FromHex(0xC2417A)},
    {"Rain", 1000, 5, Color::FromHex(0x4F7A99), Color::FromHex(0x34495E), Color::FromHex(0x111A24),
     Color::FromHex(0xC9E4F5), White, Color::FromHex(0x487090)},
    {"Underwater", 1250, 6, Color::FromHex(0x0B7AA0), Color::FromHex(0x0B5B86), Color::FromHex(0x031C33),
     Color::FromHex(0x9FF2FF), White, Color::FromHex(0x0B7AA0)},
    {"Winter", 1250, 7, Color::FromHex(0x2F75B0), Color::FromHex(0x44658A), Color::FromHex(0x1B2A40),
     Color::FromHex(0xFFFFFF), White, Color::FromHex(0x2F75B0)},
};

// The animated background of one decoration set.
engine::PrefabPtr DecorationPrefabOf(int decorationSet) {
    // The cast relies on DecorationSet numbering its sets as the table does, 0 for Autumn up to 7
    // for Winter; None must be filtered out before the call.
    return DecorationPrefab(static_cast<DecorationSet>(decorationSet));
}

// This and the three makers below fill at most one field each and leave the rest of the item at
// its defaults; the Type of the id at the same position tells which field counts.
ThemeItem ColorItem(Color color) {
    ThemeItem item;
    item.color = color;
    return item;
}

ThemeItem GradientItem(Gradient gradient) {
    ThemeItem item;
    item.gradient = std::move(gradient);
    return item;
}

ThemeItem ImageItem(engine::TexturePtr picture) {
    ThemeItem item;
    item.image.texture = std::move(picture);
    return item;
}

ThemeItem TemplateItem(const ThemeLook& look) {
    ThemeItem item;
    // The default look has no set, so its item keeps an unset template. The item is still
    // returned, since leaving it out would shift the ones after it.
    if (look.decorationSet != None) {
        item.itemTemplate = DecorationPrefabOf(look.decorationSet);
    }
    return item;
}

// The items of one theme, in the order of ThemeItemIds().
std::vector<ThemeItem> Items(const ThemeLook& look) {
    // Matched to the ids by position: the fourth entry, the picture, belongs to the fourth id,
    // Background. CircleWave and StreakEffect get equal gradients but still need an entry each.
    return {
        ColorItem(look.cellFill),
        GradientItem(Gradient::Between(White, look.sparkle)),
        GradientItem(Gradient::Between(White, look.sparkle)),
        ImageItem(BackgroundPicture(look)),
        TemplateItem(look),
        ColorItem(look.backgroundText),
        ColorItem(look.button),
    };
}

}  // namespace

std::vector<ThemeManager::ItemId> ThemeItemIds() {
    using Type = ThemeManager::Type;
    return {
        {ThemeIds::CellFill, Type::Color},        {ThemeIds::CircleWave, Type::Gradient},
        {ThemeIds::StreakEffect, Type::Gradient}, {ThemeIds::Background, Type::Image},
        {ThemeIds::Decorations, Type::Template},  {ThemeIds::BackgroundText, Type::Color},
        {ThemeIds::Button, Type::Color},
    };
}

std::vector<Theme> ThemeTable() {
    std::vector<Theme> themes;
    for (const ThemeLook& look : Looks) {
        Theme theme;
        theme.name = look.name;
        theme.listItemImage.texture = ListPicture(look);
        // The price alone decides the lock: 0 leaves Default open, while 500 makes Autumn start
        // locked.
        theme.isLocked = look.price > 0;
        theme.coinsToUnlock = look.price;
        theme.themeItems = Items(look);
        themes.push_back(std::move(theme));
    }
    return themes;
}

ThemeManager& BuildThemes(engine::GameObject& parent) {
    engine::Scene& scene = parent.GetScene();
    // The batch lives until the function returns, so the manager gets its ids and themes while it
    // is still open.
    engine::Scene::LoadBatch batch(scene);
    auto& themes = scene.CreateObject("ThemeManager", &parent).AddComponent<ThemeManager>();
    themes.ids = ThemeItemIds();
    themes.themes = ThemeTable();
    return themes;
}

void FollowThemeColor(engine::GameObject& object, const char* colorId) {
    object.AddComponent<Bramwick::ThemeColorBehaviour>().id = colorId;
}

// The handler keeps the callback, so whatever `apply` captures must stay valid, or be checked, for
// as long as the handler can call it.
void FollowThemeColor(engine::GameObject& object, const char* colorId, std::function<void(Color)> apply) {
    auto& handler = object.AddComponent<Bramwick::ThemeColorHandler>();
    handler.id = colorId;
    handler.OnColor = std::move(apply);
}

void FollowThemeBackground(engine::Image& background, engine::GameObject& decorations) {
    engine::GameObject& object = background.GetGameObject();
    engine::Scene& scene = object.GetScene();
    // Looks[0] has to remain the default theme, as its picture is the one shown before the themes
    // start.
    background.SetTexture(BackgroundPicture(Looks[0]));
    // The next theme's picture fades in on this overlay, then takes the background's place.
    engine::GameObject& mask = scene.CreateObject("BackgroundFade", &object);
    mask.Transform().Stretch();
    auto& maskImage = mask.AddComponent<engine::Image>();
    // Fully transparent at first, so the background shows through until a fade raises the alpha.
    maskImage.SetColor({1, 1, 1, 0});
    // The overlay covers the whole background and would otherwise catch presses even while
    // invisible.
    maskImage.SetRaycastTarget(false);
    auto& picture = object.AddComponent<Bramwick::ThemeImageBehaviour>();
    picture.id = ThemeIds::Background;
    picture.maskImg = &maskImage;

    decorations.AddComponent<Bramwick::ThemeTemplateBehaviour>().id = ThemeIds::Decorations;
}

}  // namespace scene
