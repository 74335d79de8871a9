/*
 * Draws the icon in layers: the tile, wheel, swipe and discs come from one function evaluated per
 * pixel, then the letters and the coin are pasted on as sprites. Colours are floats from 0 to 1
 * with straight alpha, and Over does the blending for both kinds of layer. The painted shapes use
 * coordinates with y up from the centre, while the sprites use canvas pixels with y down from the
 * top-left corner, so positions must be converted between the two. Lengths are mostly fractions of
 * the icon's size, with minimums for small icons.
 */
#include "tools/icon/IconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Sdf.h"
#include "engine/ui/ShapeTextures.h"

namespace icon {

using engine::Color;
using engine::Vector2;

namespace {

// The default theme: its background gradient, and its cell colour for the swipe; letters in the game's ink.
constexpr Color TileTop{0.24f, 0.36f, 0.64f, 1};
constexpr Color TileBottom{0.09f, 0.12f, 0.29f, 1};
constexpr Color Swipe{0.2f, 0.44f, 0.8f, 1};
constexpr Color Ink{0.14f, 0.16f, 0.23f, 1};
constexpr char32_t Letters[] = {U'W', U'O', U'N'};

// Projects p onto the line through a and b, then clamps to the segment, which gives a stroke round
// ends. With a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to 1, and the distance is 5. The
// points must differ, or the division is by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

// `top` with straight alpha over `base`.
Color Over(Color base, Color top) {
    const float a = top.a + base.a * (1 - top.a);
    // Two fully transparent colours leave nothing to weigh, and the division by a below would be
    // 0/0.
    if (a <= 0) {
        return {0, 0, 0, 0};
    }
    auto mix = [&](float t, float b) { return (t * top.a + b * base.a * (1 - top.a)) / a; };
    return {mix(top.r, base.r), mix(top.g, base.g), mix(top.b, base.b), a};
}

// Pixels are four bytes each, row after row. There is no range check, so x and y must lie inside
// the texture.
Color PixelAt(const engine::Texture& texture, int x, int y) {
    const uint8_t* p = texture.Pixels().data() + (size_t(y) * size_t(texture.Width()) + size_t(x)) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void SetPixel(engine::Texture& texture, int x, int y, Color c) {
    // Clamped before the cast, since a value past 255 would not fit the byte. Rounding to the
    // nearest means a colour read by PixelAt is written back as the same byte.
    auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    texture.SetPixel(x, y, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// Paints `sprite` over `canvas` with its top-left corner at (left, top).
void Blit(engine::Texture& canvas, const engine::Texture& sprite, int left, int top) {
    for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x) {
            const int cx = left + x;
            const int cy = top + y;
            // Parts of the sprite that fall off the canvas are skipped, so left and top may be
            // negative.
            if (cx >= 0 && cy >= 0 && cx < canvas.Width() && cy < canvas.Height()) {
                SetPixel(canvas, cx, cy, Over(PixelAt(canvas, cx, cy), PixelAt(sprite, x, y)));
            }
        }
    }
}

// One white letter centred on `centre` (pixels from the top-left corner).
void Letter(engine::Texture& canvas, const engine::FontFace& bold, char32_t letter, float size,
            Vector2 centre) {
    const int glyph = bold.GlyphIndex(letter);
    const auto box = bold.GlyphBox(glyph, size);
    // A glyph without an outline, such as a space, has an empty box and nothing to draw.
    if (box.Width() <= 0 || box.Height() <= 0) {
        return;
    }
    std::vector<unsigned char> coverage(size_t(box.Width()) * size_t(box.Height()));
    bold.Rasterize(glyph, size, coverage.data(), box.Width(), box.Height(), box.Width());
    engine::Texture sprite(box.Width(), box.Height());
    for (int y = 0; y < box.Height(); ++y) {
        for (int x = 0; x < box.Width(); ++x) {
            // The rasteriser gives one coverage byte per pixel. Used as the alpha of Ink, it lets
            // the letter's edges blend into the disc.
            SetPixel(sprite, x, y,
                     Ink.WithAlpha(coverage[size_t(y) * size_t(box.Width()) + size_t(x)] / 255.0f));
        }
    }
    // Centres the glyph's own box, not its baseline or advance, so each letter sits in the middle
    // of its disc.
    Blit(canvas, sprite, int(std::lround(centre.x - float(box.Width()) / 2)),
         int(std::lround(centre.y - float(box.Height()) / 2)));
}

}  // namespace

engine::TexturePtr IconArt::Render(int size, const engine::FontFace& bold) {
    const float s = float(size);
    const Vector2 wheelCentre{0, -0.03f * s};
    const float letterRadius = 0.2f * s;
    // The letters sit on the wheel a third of a turn apart, the first at the top.
    std::array<Vector2, 3> spots;
    for (size_t i = 0; i < spots.size(); ++i) {
        // The angles are 90, 210 and 330 degrees with y up, which puts W at the top, O at the
        // lower left and N at the lower right.
        const float angle = engine::Pi / 2 + float(i) * 2 * engine::Pi / 3;
        spots[i] = wheelCentre + Vector2{std::cos(angle), std::sin(angle)} * letterRadius;
    }
    const bool letters = size >= 32;
    auto tile = engine::ShapeTextures::Paint(size, size, "icon", [&](Vector2 p) {
        const float inside =
            engine::Sdf::Coverage(engine::Sdf::RoundedBox(p, {0.46f * s, 0.46f * s}, 0.2f * s));
        // 0 at the tile's top edge and 1 at its bottom. At size 100 the edges are at y = 46 and
        // -46, so t is 0.5 - 46/92 = 0 and 0.5 + 46/92 = 1.
        const float t = std::clamp(0.5f - p.y / (0.92f * s), 0.0f, 1.0f);
        Color c = Color::Lerp(TileTop, TileBottom, t).WithAlpha(inside);
        const float wheel = engine::Sdf::Coverage(engine::Sdf::Circle(p - wheelCentre, 0.36f * s));
        c = Over(c, Color{1, 1, 1, 0.2f * wheel});
        // Subtracting half the stroke's width turns the distance into a signed one, negative
        // inside. The floor of 1 keeps the swipe two pixels wide at small sizes, where 0.045 * 16
        // would be only 0.72.
        const float swipe = SegmentDistance(p, spots[0], spots[1]) - std::max(1.0f, 0.045f * s);
        c = Over(c, Swipe.WithAlpha(engine::Sdf::Coverage(swipe)));
        // Painted after the swipe, so the discs cover its ends.
        for (const Vector2& spot : spots) {
            c = Over(c, Color{1, 1, 1, engine::Sdf::Coverage(engine::Sdf::Circle(p - spot, 0.1f * s))});
        }
        // Over can only raise alpha, so the layers above could show outside the tile; this brings
        // alpha back to the tile's own coverage.
        return c.WithAlpha(std::min(c.a, inside));
    });
    if (letters) {
        for (size_t i = 0; i < spots.size(); ++i) {
            // Paint's coordinates are y up from the centre; the canvas's are y down from the corner.
            Letter(*tile, bold, Letters[i], 0.17f * s, {s / 2 + spots[i].x, s / 2 - spots[i].y});
        }
    }
    engine::ShapeTextures shapes;
    // In the tile's top-right corner, clear of the wheel.
    const int coin = std::max(6, int(std::lround(0.2f * s)));
    const Vector2 coinCentre{0.81f * s, 0.19f * s};
    Blit(*tile, *shapes.Coin(coin), int(std::lround(coinCentre.x - float(coin) / 2)),
         int(std::lround(coinCentre.y - float(coin) / 2)));
    return tile;
}

}  // namespace icon
