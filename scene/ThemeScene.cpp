#include "scene/ThemeScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/fx/Gradient.h"
#include "scene/Palette.h"

namespace scene {

namespace {

using Bramwick::Theme;
using Bramwick::ThemeItem;
using Bramwick::ThemeManager;
using engine::Color;
using engine::Gradient;

// What distinguishes one theme from another; everything else follows from these.
struct Look {
    const char* name;
    int price;  // 0: free
    Color cellFill;
    Color backgroundTop;
    Color backgroundBottom;
    // Where the particle effects' colours go from white.
    Color sparkle;
    Color backgroundText;
    Color button;
};

constexpr Color White{1, 1, 1, 1};

// Every background is dark enough that white text on it stays above 4.5:1.
const Look Looks[] = {
    {"Default",
     0,
     Palette::Accent,
     {0.24f, 0.36f, 0.64f, 1},
     {0.09f, 0.12f, 0.29f, 1},
     {0.72f, 0.85f, 1, 1},
     White,
     Palette::Accent},
    {"Autumn", 500, Color::FromHex(0xC8602A), Color::FromHex(0x8A3B1C), Color::FromHex(0x2E1410),
     Color::FromHex(0xFFC66E), White, Color::FromHex(0xC8602A)},
    {"Circles", 500, Color::FromHex(0x7B4FC9), Color::FromHex(0x4A2C7A), Color::FromHex(0x1C1035),
     Color::FromHex(0xE0C7FF), White, Color::FromHex(0x7B4FC9)},
    {"Connections", 750, Color::FromHex(0x1E8C93), Color::FromHex(0x135F6B), Color::FromHex(0x08232B),
     Color::FromHex(0x9AF3F0), White, Color::FromHex(0x1E8C93)},
    {"Night", 750, Color::FromHex(0x3F51B5), Color::FromHex(0x1A2147), Color::FromHex(0x05070F),
     Color::FromHex(0xFFF3B0), White, Color::FromHex(0x3F51B5)},
    {"Phases", 1000, Color::FromHex(0xC2417A), Color::FromHex(0x6E2A5C), Color::FromHex(0x1F0F24),
     Color::FromHex(0xFFC2DD), White, Color::FromHex(0xC2417A)},
    {"Rain", 1000, Color::FromHex(0x4F7A99), Color::FromHex(0x34495E), Color::FromHex(0x111A24),
     Color::FromHex(0xC9E4F5), White, Color::FromHex(0x4F7A99)},
    {"Underwater", 1250, Color::FromHex(0x0F8DB8), Color::FromHex(0x0B5B86), Color::FromHex(0x031C33),
     Color::FromHex(0x9FF2FF), White, Color::FromHex(0x0F8DB8)},
    {"Winter", 1250, Color::FromHex(0x3C8DCF), Color::FromHex(0x4D6E92), Color::FromHex(0x1B2A40),
     Color::FromHex(0xFFFFFF), White, Color::FromHex(0x3C8DCF)},
};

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

// The items of one theme, in the order of ThemeItemIds().
std::vector<ThemeItem> Items(const Look& look) {
    return {
        ColorItem(look.cellFill),
        GradientItem(Gradient::Between(White, look.sparkle)),
        GradientItem(Gradient::Between(White, look.sparkle)),
        GradientItem(Gradient::Between(look.backgroundBottom, look.backgroundTop)),
        ColorItem(look.backgroundText),
        ColorItem(look.button),
    };
}

}  // namespace

std::vector<ThemeManager::ItemId> ThemeItemIds() {
    using Type = ThemeManager::Type;
    return {
        {ThemeIds::CellFill, Type::Color},        {ThemeIds::CircleWave, Type::Gradient},
        {ThemeIds::StreakEffect, Type::Gradient}, {ThemeIds::Background, Type::Gradient},
        {ThemeIds::BackgroundText, Type::Color},  {ThemeIds::Button, Type::Color},
    };
}

std::vector<Theme> ThemeTable() {
    std::vector<Theme> themes;
    for (const Look& look : Looks) {
        Theme theme;
        theme.name = look.name;
        theme.isLocked = look.price > 0;
        theme.coinsToUnlock = look.price;
        theme.themeItems = Items(look);
        themes.push_back(std::move(theme));
    }
    return themes;
}

ThemeManager& BuildThemes(engine::GameObject& parent) {
    engine::Scene& scene = parent.GetScene();
    engine::Scene::LoadBatch batch(scene);
    auto& themes = scene.CreateObject("ThemeManager", &parent).AddComponent<ThemeManager>();
    themes.ids = ThemeItemIds();
    themes.themes = ThemeTable();
    return themes;
}

}  // namespace scene
