/*
 * Draws simple shapes from formulas instead of image files. A shape method builds a key from its
 * parameters and asks Cached, which runs the maker only when that key is new. The maker gives
 * LazyShape a distance function, or Lazy a colour function where the shape has colours or soft
 * fades, and the pixels are filled in later from it. Such functions therefore have to hold copies
 * of what they use. Paint and Shape bypass the cache and fill the pixels before they return.
 */
#include "engine/ui/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Sdf.h"

namespace engine {

namespace {

uint8_t Channel(float v) {
    // Clamped first, because a value outside 0..255 would wrap when cut to a byte. 0.5 becomes
    // 128.
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// Starts at the top and goes counter-clockwise, with even vertices on the outer circle and odd
// ones on the inner. Five points give ten vertices 36 degrees apart, in the order that
// Sdf::Polygon needs.
std::vector<Vector2> StarVertices(float outer, float inner, int points) {
    std::vector<Vector2> v;
    for (int k = 0; k < 2 * points; ++k) {
        float angle = Pi / 2 + float(k) * Pi / float(points);
        float r = k % 2 == 0 ? outer : inner;
        v.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return v;
}

// Paints `top` over `base` with the given coverage (straight alpha, base opaque wherever top lands).
Color Over(Color base, Color top, float coverage) {
    Color c = Color::Lerp(base, top, coverage);
    // A layer must not thin out what lies beneath: a coverage of 0.3 over an opaque base mixes in
    // 30% of the top colour and leaves alpha at 1.
    c.a = std::max(base.a, coverage);
    return c;
}

}  // namespace

TexturePtr ShapeTextures::Lazy(int width, int height, std::string name, PaintFunction paint) {
    return std::make_shared<Texture>(
        width, height, std::move(name),
        [width, height, paint = std::move(paint)](std::vector<uint8_t>& pixels) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The centre of the pixel, measured from the middle of the texture. Rows run
                    // downwards while y points up, so in a 64 by 64 texture the first pixel is at
                    // (-31.5, 31.5).
                    Vector2 p{float(x) + 0.5f - float(width) / 2, float(height) / 2 - (float(y) + 0.5f)};
                    Color c = paint(p);
                    // Four bytes a pixel, row by row. Widening to size_t before multiplying keeps
                    // the product out of int range trouble.
                    size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
                    pixels[i] = Channel(c.r);
                    pixels[i + 1] = Channel(c.g);
                    pixels[i + 2] = Channel(c.b);
                    pixels[i + 3] = Channel(c.a);
                }
            }
        });
}

TexturePtr ShapeTextures::LazyShape(int width, int height, std::string name, DistanceFunction sdf) {
    // White everywhere, with the shape in alpha alone, so a colour multiplied in comes out as it
    // is, soft edge included.
    return Lazy(width, height, std::move(name),
                [sdf = std::move(sdf)](Vector2 p) { return Color(1, 1, 1, Sdf::Coverage(sdf(p))); });
}

TexturePtr ShapeTextures::Paint(int width, int height, std::string name,
                                const std::function<Color(Vector2)>& paint) {
    // Painted now: the caller's function may refer to things that do not outlive this call.
    TexturePtr texture = Lazy(width, height, std::move(name), paint);
    texture->MutablePixels();
    texture->MarkChanged();
    return texture;
}

TexturePtr ShapeTextures::Shape(int width, int height, std::string name,
                                const std::function<float(Vector2)>& sdf) {
    // Capturing by reference works only because Paint runs the function before it returns; with
    // Lazy, sdf could be gone by then.
    return Paint(width, height, std::move(name),
                 [&](Vector2 p) { return Color(1, 1, 1, Sdf::Coverage(sdf(p))); });
}

// The key must spell out each value the pixels depend on, since two shapes with the same key get
// the same texture. Callers share that one object, so a change to its pixels shows wherever it is
// used, and the cache holds a reference of its own.
TexturePtr ShapeTextures::Cached(const std::string& key, const std::function<TexturePtr()>& make) {
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second;
    }
    TexturePtr texture = make();
    texture->OfferToAtlas();
    cache.emplace(key, texture);
    return texture;
}

TexturePtr ShapeTextures::Disc(int diameter) {
    std::string key = "shape:disc:" + std::to_string(diameter);
    return Cached(key, [&] {
        // One pixel short of the edge, to leave room for the soft ramp: a diameter of 64 gives a
        // radius of 31, and the outermost pixel centres, at 31.5 or more, come out fully clear.
        float r = float(diameter) / 2 - 1;
        // The maker may capture by reference, as Cached runs it at once, but this inner function
        // outlives the call and copies r.
        return LazyShape(diameter, diameter, key, [r](Vector2 p) { return Sdf::Circle(p, r); });
    });
}

TexturePtr ShapeTextures::Ring(int diameter, float thickness) {
    std::string key = "shape:ring:" + std::to_string(diameter) + ":" + std::to_string(thickness);
    return Cached(key, [&] {
        float mid = float(diameter) / 2 - 1 - thickness / 2;
        float half = thickness / 2;
        // The distance from the circle in the middle of the band, less half its thickness.
        // Diameter 64 and thickness 4 give mid 29 and half 2, a band from 27 to 31.
        return LazyShape(diameter, diameter, key,
                         [mid, half](Vector2 p) { return std::fabs(p.Magnitude() - mid) - half; });
    });
}

TexturePtr ShapeTextures::RoundedRect(int width, int height, float radius) {
    return RoundedBox("shape:rrect:", width, height, radius);
}

Sprite ShapeTextures::RoundedPanel(float radius) {
    // Corners of `radius` plus the edge pixel, around a two-pixel solid centre that stretches over the whole
    // panel.
    int border = int(std::ceil(radius)) + 1;
    // A radius of 12 gives a border of 13 and a size of 28. The box starts one pixel in, so its
    // corners end exactly where the border does and the stretched part holds none of the curve.
    int size = 2 * border + 2;
    return Sprite::Sliced(RoundedBox("shape:panel:", size, size, radius), float(border));
}

Sprite ShapeTextures::RoundedRim(float radius, float thickness) {
    const int border = int(std::ceil(radius)) + 1;
    const int size = 2 * border + 2;
    const std::string key =
        "shape:rim:" + std::to_string(size) + ":" + std::to_string(radius) + ":" + std::to_string(thickness);
    TexturePtr rim = Cached(key, [&] {
        const Vector2 half{float(size) / 2 - 1, float(size) / 2 - 1};
        return LazyShape(size, size, key, [half, radius, thickness](Vector2 p) {
            // Negative only between the box's edge and `thickness` inside it: with thickness 2,
            // distances 0 and -2 both give 0, and -1 gives -1. A thickness above the rounded-up
            // radius would reach past the border into the stretched centre.
            return std::fabs(Sdf::RoundedBox(p, half, radius) + thickness / 2) - thickness / 2;
        });
    });
    return Sprite::Sliced(std::move(rim), float(border));
}

TexturePtr ShapeTextures::RoundedBox(const std::string& kind, int width, int height, float radius) {
    // The kind is part of the key, so a rectangle and a panel of equal measures are separate
    // textures.
    std::string key =
        kind + std::to_string(width) + "x" + std::to_string(height) + ":" + std::to_string(radius);
    return Cached(key, [&] {
        Vector2 half{float(width) / 2 - 1, float(height) / 2 - 1};
        return LazyShape(width, height, key,
                         [half, radius](Vector2 p) { return Sdf::RoundedBox(p, half, radius); });
    });
}

TexturePtr ShapeTextures::Glow(int diameter) {
    std::string key = "shape:glow:" + std::to_string(diameter);
    return Cached(key, [&] {
        float r = float(diameter) / 2;
        return Lazy(diameter, diameter, key, [r](Vector2 p) {
            float t = Mathf::Clamp01(1 - p.Magnitude() / r);
            // A smooth step from 1 in the centre to 0 at the radius, 0.5 halfway. It is flat at
            // both ends, so no edge shows, and the shape can use the full half-width without a
            // spare pixel.
            return Color(1, 1, 1, t * t * (3 - 2 * t));
        });
    });
}

TexturePtr ShapeTextures::Star(int diameter, int points, float innerRatio) {
    std::string key = "shape:star:" + std::to_string(diameter) + ":" + std::to_string(points) + ":" +
                      std::to_string(innerRatio);
    return Cached(key, [&] {
        float outer = float(diameter) / 2 - 1;
        // At least two points, that is four vertices: fewer enclose no area, and zero would divide
        // by zero in StarVertices.
        std::vector<Vector2> v = StarVertices(outer, outer * innerRatio, std::max(points, 2));
        return LazyShape(diameter, diameter, key, [v](Vector2 p) { return Sdf::Polygon(p, v); });
    });
}

TexturePtr ShapeTextures::Coin(int diameter) {
    std::string key = "shape:coin:" + std::to_string(diameter);
    return Cached(key, [&] {
        const float r = float(diameter) / 2 - 1;
        const Color rim{0.80f, 0.52f, 0.08f, 1};
        const Color face{1.0f, 0.78f, 0.18f, 1};
        const Color line{0.86f, 0.58f, 0.10f, 1};
        const Color emboss{1.0f, 0.90f, 0.48f, 1};
        std::vector<Vector2> star = StarVertices(r * 0.42f, r * 0.42f * 0.45f, 5);
        return Lazy(diameter, diameter, key, [=](Vector2 p) {
            float d = p.Magnitude();
            // The rim disc sets the outline's alpha; the layers after it go from bottom to top and
            // lie further in, where the disc is already opaque. For a diameter of 64, r is 31, the
            // face reaches 26, the line circles at 21 and the star's tips reach 13.
            Color c = rim.WithAlpha(Sdf::Coverage(d - r));
            c = Over(c, face, Sdf::Coverage(d - r * 0.84f));
            c = Over(c, line, Sdf::Coverage(std::fabs(d - r * 0.68f) - r * 0.035f));
            c = Over(c, emboss, Sdf::Coverage(Sdf::Polygon(p, star)));
            return c;
        });
    });
}

TexturePtr ShapeTextures::Leaf(int width, int height) {
    std::string key = "shape:leaf:" + std::to_string(width) + "x" + std::to_string(height);
    return Cached(key, [&] {
        // Two overlapping discs whose lens is 2a wide and 2b tall.
        float a = float(width) / 2 - 1;
        float b = float(height) / 2 - 1;
        // From radius² = b² + (radius - a)². With a 16 and b 32 the radius is 40 and the offset
        // 24, and the circles cross at a height of √(40² - 24²) = 32. This needs a width above 2
        // and a height no smaller than the width.
        float radius = (a * a + b * b) / (2 * a);
        float offset = radius - a;
        return LazyShape(width, height, key, [=](Vector2 p) {
            // The larger of two distances is the overlap of the shapes: a point counts as inside
            // only when both discs hold it.
            return std::max(Sdf::Circle(p - Vector2{offset, 0}, radius),
                            Sdf::Circle(p + Vector2{offset, 0}, radius));
        });
    });
}

TexturePtr ShapeTextures::Drop(int width, int height) {
    std::string key = "shape:drop:" + std::to_string(width) + "x" + std::to_string(height);
    return Cached(key, [&] {
        // A disc at the bottom and the two tangents from the tip at the top.
        float r = std::min(float(width) / 2 - 1, float(height) / 2 - 1);
        Vector2 centre{0, -(float(height) / 2 - 1) + r};
        Vector2 tip{0, float(height) / 2 - 1};
        float reach = tip.y - centre.y;
        std::vector<Vector2> cone;
        // When the texture is no taller than it is wide, the tip lies on the disc itself; there
        // are no tangents to draw and the disc alone remains.
        if (reach > r) {
            // The angle at the centre between the axis and a tangent point, where radius and
            // tangent meet at a right angle. For 22 by 42, r is 10 and reach 30, so phi is about
            // 70.5 degrees and the tangents touch 9.4 to each side and 3.3 above the centre.
            float phi = std::acos(r / reach);
            cone = {tip, centre + Vector2{r * std::sin(phi), r * std::cos(phi)}, centre,
                    centre + Vector2{-r * std::sin(phi), r * std::cos(phi)}};
        }
        return LazyShape(width, height, key, [=](Vector2 p) {
            float d = Sdf::Circle(p - centre, r);
            // The smaller distance joins the two shapes. The polygon runs through the disc's
            // centre, so its lower edges are hidden inside the disc.
            return cone.empty() ? d : std::min(d, Sdf::Polygon(p, cone));
        });
    });
}

TexturePtr ShapeTextures::Cloud(int width, int height) {
    std::string key = "shape:cloud:" + std::to_string(width) + "x" + std::to_string(height);
    return Cached(key, [&] {
        // Puffs as fractions of the texture: centre x, centre y (from the middle), radius of the height.
        const float w = float(width) / 2 - 1;
        const float h = float(height) / 2 - 1;
        struct Puff {
            float x, y, r;
        };
        const Puff puffs[] = {
            {-0.55f, -0.35f, 0.42f}, {-0.18f, 0.05f, 0.62f}, {0.25f, -0.05f, 0.52f}, {0.6f, -0.38f, 0.36f}};
        return LazyShape(width, height, key, [=](Vector2 p) {
            // A flat base: the puffs are cut off below it, and a rounded slab fills the gaps along it.
            float d = Sdf::RoundedBox(p - Vector2{0, -h * 0.55f}, {w * 0.78f, h * 0.3f}, h * 0.3f);
            for (const Puff& puff : puffs) {
                // The smaller distance merges each puff with what is there already. The factors 2
                // and 0.5 cancel, so the radius is puff.r times h: in a height of 64, h is 31 and
                // 0.62 gives about 19 pixels.
                d = std::min(d, Sdf::Circle(p - Vector2{puff.x * w, puff.y * h}, puff.r * 2 * h * 0.5f));
            }
            return std::max(d, -h - p.y);
        });
    });
}

TexturePtr ShapeTextures::Bubble(int diameter) {
    std::string key = "shape:bubble:" + std::to_string(diameter);
    return Cached(key, [&] {
        const float r = float(diameter) / 2 - 1;
        // Below a radius of about 17 the proportional rim would be thinner than 1.5 pixels, so it
        // stops shrinking there.
        const float rim = std::max(1.5f, r * 0.09f);
        const Vector2 spot{-r * 0.38f, r * 0.38f};
        return Lazy(diameter, diameter, key, [=](Vector2 p) {
            const float d = Sdf::Circle(p, r);
            const float inside = Sdf::Coverage(d);
            const float ring = Sdf::Coverage(std::fabs(d + rim / 2) - rim / 2);
            const float shine = Mathf::Clamp01(1 - (p - spot).Magnitude() / (r * 0.28f));
            // The strongest part wins instead of the sum, so overlaps never exceed full opacity.
            // The body is a faint 0.12 and the rim 0.9; the highlight, up and to the left, is
            // multiplied by inside so that it cannot spill over the edge.
            const float alpha = std::max({ring * 0.9f, inside * 0.12f, shine * shine * inside});
            return Color(1, 1, 1, alpha);
        });
    });
}

TexturePtr ShapeTextures::Streak(int width, int height) {
    std::string key = "shape:streak:" + std::to_string(width) + "x" + std::to_string(height);
    return Cached(key, [&] {
        const Vector2 half{float(width) / 2 - 1, float(height) / 2 - 1};
        // Half the shorter side, which turns the box into a bar with round ends.
        const float radius = std::min(half.x, half.y);
        return Lazy(width, height, key, [=](Vector2 p) {
            const float along = Mathf::Clamp01((p.x + half.x) / (2 * half.x));
            // Squared, so the streak is strongest at the left and drops quickly: a quarter is left
            // in the middle, nothing at the right end. The width must be above 2, or half.x is 0
            // in the division.
            const float fade = (1 - along) * (1 - along);
            return Color(1, 1, 1, fade * Sdf::Coverage(Sdf::RoundedBox(p, half, radius)));
        });
    });
}

TexturePtr ShapeTextures::Tinted(const TexturePtr& texture, Color tint) {
    if (!texture) {
        return nullptr;
    }
    std::string key = "tinted:" + std::to_string(texture->Id());
    // The tint enters the key as bytes, so tints that round to the same bytes share a texture.
    // Source 7 with (1, 0.5, 0, 1) gives "tinted:7:255:128:0:255".
    for (float channel : {tint.r, tint.g, tint.b, tint.a}) {
        key += ":" + std::to_string(Channel(channel));
    }
    return Cached(key, [&] {
        // The painter keeps its own reference to the source, which must still exist when the
        // pixels are filled in, and reads it only then.
        return std::make_shared<Texture>(texture->Width(), texture->Height(), key,
                                         [texture, tint](std::vector<uint8_t>& to) {
                                             const auto& from = texture->Pixels();
                                             const float factors[4] = {tint.r, tint.g, tint.b, tint.a};
                                             for (size_t i = 0; i < from.size(); ++i) {
                                                 // i % 4 picks the factor of the byte's channel,
                                                 // alpha included: a byte of 128 with a factor of 0.5
                                                 // becomes 64.
                                                 to[i] = Channel(float(from[i]) / 255.0f * factors[i % 4]);
                                             }
                                         });
    });
}

}  // namespace engine
