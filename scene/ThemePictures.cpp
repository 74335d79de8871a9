/*
 * Draws the pictures that stand for a theme from the colours of its ThemeLook. BackgroundPicture
 * is the bare gradient, while ListPicture is a small preview of the game over that gradient. For
 * the preview, the Add functions only append rounded boxes to a list, and Paint later blends them
 * in that order, so a mark added later covers earlier ones.
 */
#include "scene/ThemePictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ui/Sdf.h"
#include "engine/ui/ShapeTextures.h"
#include "scene/Palette.h"

namespace scene {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int BackgroundHeight = 256;
constexpr int ListWidth = int(ListPictureSize.x);
constexpr int ListHeight = int(ListPictureSize.y);
constexpr Color BlankCell{1, 1, 1, 0.32f};

// A rounded box painted over what lies under it (pixels from the picture's centre, y up).
struct Mark {
    Vector2 centre;
    // Half the width and height: a box 30 wide has 15 here. With `radius` equal to both halves the
    // box becomes a circle.
    Vector2 half;
    float radius;
    Color color;
};

// `y` is measured from the centre, so -height / 2 gives the bottom colour, 0 the even mix and
// height / 2 the top colour.
Color GradientAt(const ThemeLook& look, float y, float height) {
    return Color::Lerp(look.backgroundBottom, look.backgroundTop, std::clamp(y / height + 0.5f, 0.0f, 1.0f));
}

void AddBoard(std::vector<Mark>& marks, const ThemeLook& look) {
    constexpr float Side = 30;
    constexpr float Step = 36;
    const Vector2 half{Side / 2, Side / 2};
    // A small crossword: a found word across the top, two words down from its ends, one across the bottom.
    for (int column = 0; column < 4; ++column) {
        // Centres the four columns on x = 0: -54, -18, 18 and 54, with 6 pixels between cells.
        const float x = (float(column) - 1.5f) * Step;
        marks.push_back({{x, 110}, half, 6, look.cellFill});
        marks.push_back({{x, 110 - 2 * Step}, half, 6, BlankCell});
    }
    // Only the middle cell of each downward word is added, as the rows above and below already
    // hold its ends. A second translucent cell on the same spot would look brighter than the rest.
    for (float x : {-1.5f * Step, 1.5f * Step}) {
        marks.push_back({{x, 110 - Step}, half, 6, BlankCell});
    }
}

void AddWheel(std::vector<Mark>& marks, const ThemeLook& look) {
    const Vector2 centre{0, -84};
    marks.push_back({{0, -6}, {42, 14}, 14, look.cellFill});  // the chosen letters
    // The disc goes in before its letters, or it would cover them.
    marks.push_back({centre, {62, 62}, 62, Palette::ButtonFace});
    constexpr int Letters = 5;
    for (int i = 0; i < Letters; ++i) {
        // Starts at the top, a quarter turn from the x axis, and goes anticlockwise in steps of 72
        // degrees. Letter 0, the top one, gets the colour of the chosen letters.
        const float angle = std::numbers::pi_v<float> * (0.5f + 2 * float(i) / Letters);
        const Vector2 at = centre + Vector2{std::cos(angle), std::sin(angle)} * 38;
        marks.push_back({at, {10, 10}, 10, i == 0 ? look.cellFill : Palette::Ink});
    }
}

void AddSparkles(std::vector<Mark>& marks, const ThemeLook& look) {
    const Vector2 places[] = {{-112, 140},  {98, 132},   {-118, -28}, {120, 18},
                              {-104, -138}, {108, -122}, {44, 150}};
    for (Vector2 at : places) {
        marks.push_back({at, {4, 4}, 4, look.sparkle.WithAlpha(0.7f)});
    }
}

uint8_t Channel(float v) {
    // Adding 0.5 makes the cast round to the nearest value: 0.5 becomes 128, not 127.
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The gradient, then each mark over the pixels it can reach: far cheaper than asking every mark about every
// pixel.
void Paint(const std::vector<Mark>& marks, const ThemeLook& look, std::vector<uint8_t>& pixels) {
    std::vector<Color> canvas(size_t(ListWidth) * ListHeight);
    auto centreOf = [](int x, int y) {
        // Samples at the middle of the pixel and flips y, since row 0 is the top of the picture
        // while marks count y upwards.
        return Vector2{float(x) + 0.5f - ListWidth / 2.0f, ListHeight / 2.0f - (float(y) + 0.5f)};
    };
    for (int y = 0; y < ListHeight; ++y) {
        const Color row = GradientAt(look, centreOf(0, y).y, float(ListHeight));
        std::fill_n(canvas.begin() + ptrdiff_t(y) * ListWidth, ListWidth, row);
    }
    for (const Mark& mark : marks) {
        // One pixel more on each side leaves room for the soft edge. The clamps keep the loops
        // inside the canvas, and a mark wholly outside it gives an empty range.
        const int left = std::max(0, int(std::floor(mark.centre.x - mark.half.x - 1 + ListWidth / 2.0f)));
        const int right =
            std::min(ListWidth, int(std::ceil(mark.centre.x + mark.half.x + 1 + ListWidth / 2.0f)));
        const int top = std::max(0, int(std::floor(ListHeight / 2.0f - mark.centre.y - mark.half.y - 1)));
        const int bottom =
            std::min(ListHeight, int(std::ceil(ListHeight / 2.0f - mark.centre.y + mark.half.y + 1)));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Vector2 d = centreOf(x, y) - mark.centre;
                const float cover = engine::Sdf::Coverage(engine::Sdf::RoundedBox(d, mark.half, mark.radius));
                Color& c = canvas[size_t(y) * ListWidth + size_t(x)];
                // The mark's alpha acts through the blend amount, not the target colour. A blank
                // cell moves a fully covered pixel 0.32 of the way to white, a half covered one
                // 0.16.
                c = Color::Lerp(c, mark.color.WithAlpha(1), cover * mark.color.a);
            }
        }
    }
    // `pixels` must already hold four bytes for each canvas pixel, as nothing here resizes it.
    for (size_t i = 0; i < canvas.size(); ++i) {
        const Color c = canvas[i];
        uint8_t* out = pixels.data() + i * 4;
        out[0] = Channel(c.r);
        out[1] = Channel(c.g);
        out[2] = Channel(c.b);
        out[3] = 255;
    }
}

}  // namespace

engine::TexturePtr BackgroundPicture(const ThemeLook& look) {
    // Four pixels of width are enough because the colour changes only with y.
    return engine::ShapeTextures::Paint(
        4, BackgroundHeight, std::string("background-") + look.name,
        [&look](Vector2 p) { return GradientAt(look, p.y, BackgroundHeight); });
}

engine::TexturePtr ListPicture(const ThemeLook& look) {
    // The marks are moved and the look is copied into the paint callback, so it needs nothing from
    // this call when it runs later.
    std::vector<Mark> marks;
    AddBoard(marks, look);
    AddWheel(marks, look);
    AddSparkles(marks, look);
    // Only the theme screen and the unlock popup show these, so each is painted when first drawn.
    return std::make_shared<engine::Texture>(
        ListWidth, ListHeight, std::string("theme-") + look.name,
        [marks = std::move(marks), look](std::vector<uint8_t>& pixels) { Paint(marks, look, pixels); });
}

}  // namespace scene
