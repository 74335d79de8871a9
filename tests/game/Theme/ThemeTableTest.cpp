/*
 * Checks that the theme table is complete, that its themes can be told apart, and that the game's
 * texts stay readable on them. A theme's items run parallel to the list of theme item ids, so an
 * id's position in that list is its index in themeItems, and Item() does that lookup for the
 * tests. PixelColours() boils a painted background down to its distinct colours, and the
 * readability test at the end measures each text against them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ThemeFixture.h"
#include "scene/Palette.h"
#include "scene/SceneKit.h"
#include "tests/support/Contrast.h"

namespace {

using namespace theme_test;
using Bramwick::Theme;
using Bramwick::ThemeItem;
using engine::Color;
using testing::ElementsAre;
using testsupport::Contrast;
using testsupport::Over;
using Type = ThemeManager::Type;

// The reference points into `theme`, so the theme must outlive it. at() throws when a theme has
// fewer items than there are ids.
const ThemeItem& Item(const Theme& theme, const char* id) {
    const auto ids = scene::ThemeItemIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].id == id) {
            return theme.themeItems.at(i);
        }
    }
    // An id missing from the list ends the test with the id as the message, instead of passing off
    // another item's value.
    throw std::runtime_error(id);
}

// Every distinct colour of a picture (opaque pixels).
std::set<std::array<uint8_t, 3>> PixelColours(const engine::Sprite& picture) {
    std::set<std::array<uint8_t, 3>> colours;
    const auto& pixels = picture.texture->Pixels();
    // Four bytes a pixel, alpha last. Writing the bound as i + 3 also copes with short buffers: 8
    // bytes give i = 0 and 4, and an empty buffer gives none, where size() - 3 would wrap around.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Alpha is left out of the set, and the readability test takes these colours as opaque, so
        // a translucent pixel would be measured as a colour nobody sees.
        EXPECT_EQ(pixels[i + 3], 255) << picture.texture->Name() << " is not opaque";
        colours.insert({pixels[i], pixels[i + 1], pixels[i + 2]});
    }
    return colours;
}

TEST(ThemeTableTest, AFreeDefaultThemeAndOneBoughtThemePerDecorationSet) {
    std::vector<std::string> names;
    for (const Theme& theme : scene::ThemeTable()) {
        names.push_back(theme.name);
        // Lock and price must agree both ways: a locked theme priced 0 fails, and so does an
        // unlocked one with a price.
        EXPECT_EQ(theme.isLocked, theme.coinsToUnlock > 0) << theme.name;
        ASSERT_NE(theme.listItemImage.texture, nullptr) << theme.name;
    }
    // The order counts too, so adding, renaming or moving a theme means changing this list.
    EXPECT_THAT(names, ElementsAre("Default", "Autumn", "Circles", "Connections", "Night", "Phases", "Rain",
                                   "Underwater", "Winter"));
    EXPECT_FALSE(scene::ThemeTable()[0].isLocked);
}

// Only the theme list and the unlock popup show them, so making the table paints none; one released after
// upload paints the same again.
TEST(ThemeTableTest, ListPicturesArePaintedWhenFirstShownAndRepaintTheSame) {
    for (const Theme& theme : scene::ThemeTable()) {
        const engine::Texture& picture = *theme.listItemImage.texture;
        EXPECT_FALSE(picture.PixelsHeld()) << theme.name;
        // Pixels() paints the picture on demand, so the check above has to come before it. This
        // copy outlives the release and is compared with the second painting.
        const std::vector<uint8_t> first = picture.Pixels();
        picture.ReleasePixels();
        EXPECT_FALSE(picture.PixelsHeld()) << theme.name;
        EXPECT_EQ(picture.Pixels(), first) << theme.name;
    }
}

TEST(ThemeTableTest, EveryThemeHasAnItemOfTheRightKindForEveryId) {
    const auto ids = scene::ThemeItemIds();
    std::set<std::string> unique;
    for (const auto& id : ids) {
        // A repeated id would hide an item, as Item() stops at the first match.
        EXPECT_TRUE(unique.insert(id.id).second) << id.id << " is listed twice";
    }
    const std::pair<const char*, Type> readByGameplay[] = {
        {scene::ThemeIds::CellFill, Type::Color},
        {scene::ThemeIds::CircleWave, Type::Gradient},
        {scene::ThemeIds::StreakEffect, Type::Gradient},
    };
    for (const auto& [name, type] : readByGameplay) {
        const std::string id = name;
        auto found = std::find_if(ids.begin(), ids.end(), [&id](const auto& i) { return i.id == id; });
        // Fatal, because the next line dereferences `found`.
        ASSERT_NE(found, ids.end()) << id;
        EXPECT_EQ(found->type, type) << id;
    }
    for (const Theme& theme : scene::ThemeTable()) {
        // Fatal as well: the loop below indexes themeItems without a bounds check.
        ASSERT_EQ(theme.themeItems.size(), ids.size()) << theme.name;
        for (size_t i = 0; i < ids.size(); ++i) {
            const ThemeItem& item = theme.themeItems[i];
            // A colour is a plain value that cannot be told from a missing one, so only gradients
            // and images are checked.
            if (ids[i].type == Type::Gradient) {
                EXPECT_GE(item.gradient.ColorKeys().size(), 2u) << theme.name << " " << ids[i].id;
            }
            if (ids[i].type == Type::Image) {
                EXPECT_NE(item.image.texture, nullptr) << theme.name << " " << ids[i].id;
            }
        }
    }
}

TEST(ThemeTableTest, EveryThemeLooksDifferent) {
    std::set<std::array<uint8_t, 3>> topColours;
    std::set<std::string> cellFills;
    for (const Theme& theme : scene::ThemeTable()) {
        // The first pixel stands for the whole picture: backgrounds that differ only further on
        // count as the same.
        const auto& pixels = Item(theme, scene::ThemeIds::Background).image.texture->Pixels();
        topColours.insert({pixels[0], pixels[1], pixels[2]});
        const Color cell = Item(theme, scene::ThemeIds::CellFill).color;
        // Each component prints with six decimals, so the joined text stays unambiguous without
        // separators, and fills closer than that count as equal.
        cellFills.insert(std::to_string(cell.r) + std::to_string(cell.g) + std::to_string(cell.b));
    }
    EXPECT_EQ(topColours.size(), scene::ThemeTable().size());
    EXPECT_EQ(cellFills.size(), scene::ThemeTable().size());
}

// A text of the game whose colour or background the theme decides: straight on the background picture, or on
// a face laid over it (fixed and translucent, or a theme colour).
struct TextOverTheTheme {
    const char* what;
    const char* textColorId;  // null: `text`
    Color text;
    const char* faceColorId;  // null: `face`
    Color face;
};

constexpr Color NoFace{0, 0, 0, 0};
const Color White = Color::White();

// Where a row names a colour id, the {} beside it is not read. A text missing from this table is
// not checked for contrast.
const TextOverTheTheme Texts[] = {
    {"the home title and the theme list heading", scene::ThemeIds::BackgroundText, {}, nullptr, NoFace},
    {"pack titles and the level title", nullptr, White, nullptr, NoFace},
    {"the chapter title in the top bar", nullptr, {1, 1, 1, 0.86f}, nullptr, NoFace},
    {"coins, points and the info banner on dark badges", nullptr, White, nullptr, scene::SceneKit::DarkBadge},
    {"hint prices and the targeted-hint note", nullptr, White, nullptr, scene::Palette::PriceBadge},
    {"letters on the wheel and icons on round buttons", nullptr, scene::Palette::Ink, nullptr,
     scene::Palette::ButtonFace},
    {"chapter rows, level tiles and theme cards", nullptr, scene::SceneKit::SoftInk, nullptr,
     scene::SceneKit::PanelFace},
    {"found cells, chosen letters, selected wheel letters and level-tile titles",
     nullptr,
     White,
     scene::ThemeIds::CellFill,
     {}},
    {"the play, unlock and dialog buttons, the points pill", nullptr, White, scene::ThemeIds::Button, {}},
    {"the level-complete chapter title on a dialog's face",
     scene::ThemeIds::Button,
     {},
     nullptr,
     scene::SceneKit::PopupFace},
};

TEST(ThemeTableTest, EveryTextStaysReadableOverEveryTheme) {
    for (const Theme& theme : scene::ThemeTable()) {
        const auto background = PixelColours(Item(theme, scene::ThemeIds::Background).image);
        // With no colours the inner loop would not run, `worst` would stay at 100 and every text
        // would pass.
        ASSERT_FALSE(background.empty()) << theme.name;
        for (const TextOverTheTheme& text : Texts) {
            float worst = 100;
            for (const auto& pixel : background) {
                const Color under{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
                // A theme face is made opaque, so the picture no longer matters; a fixed face
                // keeps its alpha and lets each background colour through.
                const Color face = text.faceColorId ? Item(theme, text.faceColorId).color.WithAlpha(1)
                                                    : Over(under, text.face);
                const Color ink = text.textColorId ? Item(theme, text.textColorId).color : text.text;
                // The ink is blended onto the face first, so translucent text is measured as it
                // appears: white at 0.86 over black counts as a 0.86 grey.
                worst = std::min(worst, Contrast(Over(face, ink), face));
            }
            // 4.5 is the WCAG AA minimum for text of normal size. The worst background colour
            // decides, since a letter may land on any part of the picture.
            EXPECT_GE(worst, 4.5f) << theme.name << ": " << text.what;
        }
    }
}

}  // namespace
