#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "ThemeFixture.h"

namespace {

using namespace theme_test;
using Bramwick::Theme;
using testing::ElementsAre;

// Relative luminance and contrast ratio of two opaque colours.
float Luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

const Bramwick::ThemeItem& Item(const Theme& theme, const std::vector<ThemeManager::ItemId>& ids,
                                const char* id) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].id == id) {
            return theme.themeItems.at(i);
        }
    }
    throw std::runtime_error(id);
}

TEST(ThemeTableTest, AFreeDefaultThemeAndOneBoughtThemePerDecorationSet) {
    std::vector<std::string> names;
    for (const Theme& theme : scene::ThemeTable()) {
        names.push_back(theme.name);
        EXPECT_EQ(theme.isLocked, theme.coinsToUnlock > 0) << theme.name;
    }
    EXPECT_THAT(names, ElementsAre("Default", "Autumn", "Circles", "Connections", "Night", "Phases", "Rain",
                                   "Underwater", "Winter"));
    EXPECT_FALSE(scene::ThemeTable()[0].isLocked);
}

TEST(ThemeTableTest, EveryThemeHasAnItemOfTheRightKindForEveryId) {
    const auto ids = scene::ThemeItemIds();
    std::set<std::string> unique;
    for (const auto& id : ids) {
        EXPECT_TRUE(unique.insert(id.id).second) << id.id;
    }
    const std::pair<const char*, ThemeManager::Type> readByGameplay[] = {
        {scene::ThemeIds::CellFill, ThemeManager::Type::Color},
        {scene::ThemeIds::CircleWave, ThemeManager::Type::Gradient},
        {scene::ThemeIds::StreakEffect, ThemeManager::Type::Gradient},
    };
    for (const auto& [name, type] : readByGameplay) {
        const std::string id = name;
        auto found = std::find_if(ids.begin(), ids.end(), [&id](const auto& i) { return i.id == id; });
        ASSERT_NE(found, ids.end()) << id;
        EXPECT_EQ(found->type, type) << id;
    }
    for (const Theme& theme : scene::ThemeTable()) {
        ASSERT_EQ(theme.themeItems.size(), ids.size()) << theme.name;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i].type == ThemeManager::Type::Gradient) {
                EXPECT_GE(theme.themeItems[i].gradient.ColorKeys().size(), 2u)
                    << theme.name << " " << ids[i].id;
            }
        }
    }
}

TEST(ThemeTableTest, TextStaysReadableInEveryTheme) {
    const auto ids = scene::ThemeItemIds();
    const engine::Color white{1, 1, 1, 1};
    for (const Theme& theme : scene::ThemeTable()) {
        const engine::Gradient& background = Item(theme, ids, scene::ThemeIds::Background).gradient;
        const engine::Color text = Item(theme, ids, scene::ThemeIds::BackgroundText).color;
        for (float at : {0.0f, 0.5f, 1.0f}) {
            EXPECT_GE(Contrast(text, background.Evaluate(at)), 4.5f) << theme.name << " at " << at;
        }
        // Found cells and buttons carry large bold white letters.
        EXPECT_GE(Contrast(white, Item(theme, ids, scene::ThemeIds::CellFill).color), 3.0f) << theme.name;
        EXPECT_GE(Contrast(white, Item(theme, ids, scene::ThemeIds::Button).color), 3.0f) << theme.name;
    }
}

}  // namespace
